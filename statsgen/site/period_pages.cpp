// The pages of the periods and their navigation entries.
#include "statsgen/site/period_pages.h"

#include <memory>

#include "statsgen/ordered_tasks.h"
#include "statsgen/site/html_writer.h"
#include "statsgen/site/pages.h"

namespace vortally {

namespace {

// Splits a YYYYMMDD number by division into year, month and day, zero-padded and joined with
// dashes.
std::string IsoDay(std::int32_t date) { return Format("%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100); }

}  // namespace

std::string PeriodPageName(const std::string& name, const std::string& suffix) {
  const std::string html = ".html";
  // Only a trailing ".html" is moved after the suffix: "Maps.html" with "7d" gives "Maps7d.html";
  // a name without it just gets the suffix appended.
  if (name.size() >= html.size() && name.compare(name.size() - html.size(), html.size(), html) == 0) {
    return name.substr(0, name.size() - html.size()) + suffix + html;
  }
  return name + suffix;
}

HtmlPaths PeriodPaths(const HtmlPaths& paths, const std::string& suffix) {
  // The whole set of paths is copied and only the four period pages are renamed, so links to every
  // other page still lead to the all-time files.
  HtmlPaths period = paths;
  for (const Page page : kPeriodPages) {
    PageNames& names = period.pages[static_cast<std::size_t>(page)];
    names.pageLink = PeriodPageName(names.pageLink, suffix);
    names.pageFile = PeriodPageName(names.pageFile, suffix);
  }
  return period;
}

void WritePeriodPages(const HtmlPaths& paths, const std::vector<PeriodRun>& periods, unsigned threads,
                      SiteBatch& batch) {
  struct Task {
    const PeriodRun* period;
    HtmlPaths paths;
    Page page;
  };
  // One task per period and page, period by period, so the task index k follows the order in which
  // the files reach the batch.
  std::vector<Task> tasks;
  for (const PeriodRun& period : periods) {
    const HtmlPaths periodPaths = PeriodPaths(paths, period.suffix);
    for (const Page page : kPeriodPages) tasks.push_back(Task{&period, periodPaths, page});
  }
  // Each task fills only its own slot of `written`, and the second callback moves that slot's
  // files into the batch.
  std::vector<std::vector<std::unique_ptr<PageFile>>> written(tasks.size());
  RunTasksInOrder(
      tasks.size(), threads,
      [&](std::size_t k) {
        const Task& task = tasks[k];
        // A fresh context per task keeps pages written side by side from sharing state; a
        // periodDays above 0 is what the period name, heading and links use to tell a period page.
        PageContext context;
        context.periodDays = task.period->days;
        context.periodFirst = task.period->firstDate;
        context.periodLast = task.period->lastDate;
        const StatsInfo& info = *task.period->info;
        written[k] = WriteSitePageParts(task.paths, info, context, Players(info.players), task.page);
      },
      [&](std::size_t k) {
        for (auto& file : written[k]) batch.Add(std::move(file));
      });
}

void WritePeriodLinks(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, const PageContext& page) {
  const std::vector<std::int32_t> lengths = PeriodLengths(gInfo, gInfo);
  if (lengths.empty()) return;
  std::string stem = "Ranking";
  // On a player page, or on any page other than the four, the links lead to each period's Ranking
  // page.
  if (page.playerPageMode == 0) {
    for (const Page kind : kPeriodPages) {
      if (page.curPage == kind) stem = pagelist[kind];
    }
  }
  // The "All time" entry uses the bare stem, with no suffix, so it leads to the all-time page of
  // the same kind.
  if (page.periodDays > 0) {
    std::fprintf(out, "<li><a href=\"%s%s.html\">All time</a></li>\n", paths.Core.c_str(), stem.c_str());
  }
  for (const std::int32_t days : lengths) {
    // The entry of the period being shown gets class "current"; on all-time pages periodDays is 0,
    // so no entry matches.
    std::fprintf(out, "<li%s><a href=\"%s%s%s.html\">Last %d days</a></li>\n",
                 days == page.periodDays ? " class=\"current\"" : "", paths.Core.c_str(), stem.c_str(),
                 PeriodSuffix(days).c_str(), days);
  }
}

void WritePeriodName(std::FILE* out, const PageContext& page) {
  if (page.periodDays > 0) std::fprintf(out, " &middot; last %d days", page.periodDays);
}

void WritePeriodHeading(std::FILE* out, const PageContext& page) {
  if (page.periodDays <= 0) return;
  std::fprintf(out, "<p class=\"period\">The last %d days of the log: %s to %s.</p>\n", page.periodDays,
               IsoDay(page.periodFirst).c_str(), IsoDay(page.periodLast).c_str());
}

}  // namespace vortally
