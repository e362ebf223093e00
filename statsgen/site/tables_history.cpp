// History charts as inline SVG.
#include "statsgen/site/tables_history.h"

#include <algorithm>

#include "statsgen/site/html_writer.h"
#include "statsgen/stats/history.h"
#include "statsgen/stats/periods.h"

namespace vortally {

namespace {

// Drawing area inside the 400 x 160 view box.
constexpr double kLeft = 44.0, kRight = 392.0, kTop = 12.0, kBottom = 132.0;

// "YYYY-MM-DD": the last day of week `week` before the log's last day.
std::string WeekEnd(std::int32_t lastDate, std::int32_t week) {
  // The date is an integer whose digit groups are read as YYYYMMDD. It is turned into a day count,
  // moved back seven days per week, then turned back into a date. Week 0 gives the log's last day,
  // and week 3 gives the day 21 days before it.
  const std::int32_t date = DateOfDay(DayNumber(lastDate) - std::int64_t{7} * week);
  return Format("%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100);
}

}  // namespace

std::vector<ChartPoint> HistoryPoints(const StatsInfo& gInfo, const PlInfo& player, std::int32_t variant) {
  std::vector<ChartPoint> points;
  if (gInfo.history == nullptr) return points;
  const PlayerHistory& history = *gInfo.history;
  // A negative plIndex, or one past the stored players, yields no points rather than reading
  // outside history.weeks.
  if (player.plIndex < 0 || static_cast<std::size_t>(player.plIndex) >= history.weeks.size()) return points;
  for (const HistoryWeek& w : history.weeks[static_cast<std::size_t>(player.plIndex)]) {
    // Only kHistoryLadder takes ladder values, from ranked weeks alone. Any other variant value
    // falls through to frags per hour.
    if (variant == kHistoryLadder) {
      if (w.ranked) points.push_back(ChartPoint{w.week, w.ladder});
    } else if (w.seconds > 0) {
      // Weeks with zero seconds are skipped, so the rate never divides by zero. For example, 30
      // frags in 5400 seconds gives 30 * 3600 / 5400 = 20.
      points.push_back(ChartPoint{w.week, static_cast<double>(w.frags) * 3600.0 / w.seconds});
    }
  }
  // The leading points are dropped so that at most kHistoryWeeksShown remain. With 60 points, the
  // first 8 go.
  if (points.size() > static_cast<std::size_t>(kHistoryWeeksShown)) {
    points.erase(points.begin(), points.end() - kHistoryWeeksShown);
  }
  return points;
}

void ChartPlayerHistory(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                        std::int32_t variant) {
  const PlInfo* player = CurrentPlayer(page, players);
  // Without a positive lastDate, the weeks could not be labelled with a day, so nothing is
  // written.
  if (player == nullptr || gInfo.history == nullptr || gInfo.history->lastDate <= 0) return;
  const char* what = variant == kHistoryLadder ? "Ladder value" : "Frags per hour";
  const std::vector<ChartPoint> points = HistoryPoints(gInfo, *player, variant);
  if (points.empty()) {
    std::fprintf(out, "<p class=\"history\">%s: no week to show.</p>\n", what);
    return;
  }
  double low = points.front().value, high = points.front().value;
  for (const ChartPoint& p : points) {
    low = std::min(low, p.value);
    high = std::max(high, p.value);
  }
  if (variant == kHistoryFragRate) low = std::min(low, 0.0);
  // This keeps the value range at least 1, so y() never divides by zero. A flat series at 5.0 gets
  // low 5 and high 6, and all of its points lie on the bottom axis.
  if (high - low < 1.0) high = low + 1.0;
  const std::int32_t oldest = points.front().week;
  const std::int32_t newest = points.back().week;
  // Weeks count back from the last week, so the oldest has the larger number. With one point, or
  // equal weeks, the span is 0.
  const double span = oldest > newest ? static_cast<double>(oldest - newest) : 0.0;
  // Oldest maps to kLeft and newest to kRight. With oldest 10 and newest 0, week 5 lands at 44 +
  // 348 * 5 / 10 = 218. With span 0, every point sits at the centre, 218.
  auto x = [&](std::int32_t week) {
    return span > 0.0 ? kLeft + (kRight - kLeft) * (oldest - week) / span : (kLeft + kRight) / 2.0;
  };
  // SVG y grows downward, so low maps to kBottom (132) and high maps to kTop (12).
  auto y = [&](double value) { return kBottom - (kBottom - kTop) * (value - low) / (high - low); };

  const std::int32_t lastDate = gInfo.history->lastDate;
  std::fprintf(out, "<figure class=\"history\">\n");
  std::fprintf(out,
               "<svg class=\"history-chart\" viewBox=\"0 0 400 160\" width=\"400\" height=\"160\" role=\"img\">\n"
               "<title>%s by week, %s to %s</title>\n",
               what, WeekEnd(lastDate, oldest).c_str(), WeekEnd(lastDate, newest).c_str());
  // This line is the horizontal axis along the bottom of the drawing area. The next line is the
  // vertical axis along its left edge.
  std::fprintf(out, "<line class=\"axis\" x1=\"%.0f\" y1=\"%.0f\" x2=\"%.0f\" y2=\"%.0f\" stroke=\"currentColor\" "
                    "stroke-opacity=\"0.3\"/>\n",
               kLeft, kBottom, kRight, kBottom);
  std::fprintf(out, "<line class=\"axis\" x1=\"%.0f\" y1=\"%.0f\" x2=\"%.0f\" y2=\"%.0f\" stroke=\"currentColor\" "
                    "stroke-opacity=\"0.3\"/>\n",
               kLeft, kTop, kLeft, kBottom);
  std::string line;
  // The polyline takes space-separated "x,y" pairs, so only the first pair goes without a leading
  // space.
  for (const ChartPoint& p : points) line += Format("%s%.1f,%.1f", line.empty() ? "" : " ", x(p.week), y(p.value));
  std::fprintf(out, "<polyline class=\"series\" fill=\"none\" stroke=\"currentColor\" stroke-width=\"2\" points=\"%s\"/>\n",
               line.c_str());
  for (const ChartPoint& p : points) {
    std::fprintf(out, "<circle class=\"point\" cx=\"%.1f\" cy=\"%.1f\" r=\"3\" fill=\"currentColor\">"
                      "<title>week to %s: %.1f</title></circle>\n",
                 x(p.week), y(p.value), WeekEnd(lastDate, p.week).c_str(), p.value);
  }
  // The high value is labelled at the top of the left axis and the low value at its bottom, both
  // right-aligned just left of kLeft.
  std::fprintf(out, "<text x=\"%.0f\" y=\"%.0f\" text-anchor=\"end\" fill=\"currentColor\" font-size=\"11\">%.0f</text>\n",
               kLeft - 4, kTop + 4, high);
  std::fprintf(out, "<text x=\"%.0f\" y=\"%.0f\" text-anchor=\"end\" fill=\"currentColor\" font-size=\"11\">%.0f</text>\n",
               kLeft - 4, kBottom, low);
  std::fprintf(out, "<text x=\"%.0f\" y=\"152\" fill=\"currentColor\" font-size=\"11\">%s</text>\n", kLeft,
               WeekEnd(lastDate, oldest).c_str());
  // The right-hand date is written only when the chart spans more than one week. Otherwise it
  // would repeat the left label.
  if (span > 0.0) {
    std::fprintf(out, "<text x=\"%.0f\" y=\"152\" text-anchor=\"end\" fill=\"currentColor\" font-size=\"11\">%s</text>\n",
                 kRight, WeekEnd(lastDate, newest).c_str());
  }
  std::fprintf(out, "</svg>\n<figcaption>%s by week (weeks ending on the day shown, counted back from the "
                    "log's last day)</figcaption>\n</figure>\n",
               what);
}

}  // namespace vortally
