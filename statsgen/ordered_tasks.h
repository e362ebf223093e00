// Numbered tasks run side by side with the effects of a run in task order:
// each task prints into a console of its own, and the calling thread prints
// the kept texts in task order afterwards, each followed by the task's
// finishing step, so the console (and whatever the finishing steps do) comes
// out exactly as when the tasks run one after the other.
#pragma once

#include <cstddef>
#include <functional>

namespace vortally {

// Runs task(0) .. task(count - 1) on at most `threads` threads
// (vor::parallelFor), then, on the calling thread and in task order, prints
// the text of task i and calls finish(i). With one thread each task runs on
// the calling thread followed by its finish, printing as it goes. When a
// task throws, the texts and finishing steps of the tasks before it and the
// text of the failed task are done, then its exception is rethrown; tasks
// after it may have run, but are not finished.
void RunTasksInOrder(std::size_t count, unsigned threads,
                     const std::function<void(std::size_t)>& task,
                     const std::function<void(std::size_t)>& finish);

}  // namespace vortally
