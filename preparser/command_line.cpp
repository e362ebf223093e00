// Vorprep's command line, the per-file loop and the run summaries.
#include "preparser/command_line.h"

#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/game_catalogue.h"
#include "preparser/console.h"
#include "preparser/log_frame.h"
#include "preparser/notes_lists.h"
#include "preparser/output_names.h"
#include "preparser/parser_family.h"
#include "preparser/piece_run.h"
#include "preparser/player_lists.h"

namespace vorprep {

// Version text printed by --version and in the usage text.
extern const char* const kVersion;

namespace {

// Switches of the usage text with their descriptions; -q3t and -wie are
// valid but not shown.
struct UsageLine {
  const char* option;
  const char* text;
};
// Entries print in this order; switches are matched against the game catalogue by selectGameMode,
// not against this table.
constexpr UsageLine kUsageLines[] = {
    {"-aq2", "Action Quake II.\n"},
    {"-aqs", "Action Quake II ($illy edition).\n"},
    {"-ci", "Cold Ice (Half-Life Mod).\n"},
    {"-cs", "Counter-Strike (Half-Life Mod 1.3+).\n"},
    {"-cse", "Counter-Strike (Event Enhanced, v1.3+).\n"},
    {"-cut", "Chaos UT (Unreal Tournament Mod).\n"},
    {"-dk", "Daikatana\n"},
    {"-dmc", "Deathmatch Classic (Half-Life Mod).\n"},
    {"-ea", "Eternal Arena (Q3A Mod).\n"},
    {"-fa", "Firearms (Half-Life Mod v2.5, 1.106 logs).\n"},
    {"-flf", "FrontLine Force (Half-Life Mod v1.2a+).\n"},
    {"-gw", "Global Warfare (Half-Life Mod).\n"},
    {"-hh3", "HeadHunters III (Q3A Mod).\n"},
    {"-hl", "Half-Life v1.106 logs.\n"},
    {"-hr2", "Heretic II log.\n"},
    {"-hx2", "Hexen II.\n"},
    {"-inf", "Infiltration (ngStats logs, UT Mod).\n"},
    {"-kp", "Kingpin.\n"},
    {"-opf", "Opposing Force (Half-Life Mission Pack).\n"},
    {"-oz", "OZ (Half-Life Mod).\n"},
    {"-pka", "PainKeep Arena (Q3A Mod).\n"},
    {"-q2", "QuakeII log with LithiumII mod.\n"},
    {"-q3a", "Quake III Arena (Retail, Rocket Arena III, Q3: Team Arena).\n"},
    {"-q3r", "Rail Arena (Q3A Mod).\n"},
    {"-qw", "QuakeWorld (frag logs, not the console dumps!).\n"},
    {"-ra2", "Rocket Arena II mod log.\n"},
    {"-sf", "Strike Force (ngStats logs, UT Mod).\n"},
    {"-si", "Science and Industry (Half-Life Mod).\n"},
    {"-sin", "SIN log.\n"},
    {"-sup", "Superheroes (Q3A Mod).\n"},
    {"-t", "Tribes.\n"},
    {"-t2", "Tribes 2.\n"},
    {"-tc", "True Combat (Q3A Mod).\n"},
    {"-tf", "Team Fortress (for Quake).\n"},
    {"-tfa", "Team Fortress Classic (Azothoth edition, HL 1.106+ logs).\n"},
    {"-tfc", "Team Fortress Classic (Half-Life 1.106 logs).\n"},
    {"-to", "Tactical Ops (ngStats logs, UT Mod).\n"},
    {"-u", "Unreal's log using TobrinsDMmod.\n"},
    {"-urb", "Urban Terror (Q3A Mod).\n"},
    {"-ut", "Unreal Tournament (ngStats logs)\n"},
    {"-utf", "Unreal Tournament (French edition, ngStats logs)\n"},
    {"-v", "Star Trek Voyager: Elite Force\n"},
    {"-wfa", "Weapons Factory Arena (Q3A Mod, v1.1+).\n"},
    {"-wl", "Wasteland (Half-Life Mod).\n"},
    {"-wod", "Weapons of Destruction (Quake II Mod).\n"},
    {"-wq2", "Weapons Factory Quake II.\n\n"},
};

// Declared ahead so that run can call it before its definition further down.
int runParse(int argc, char** argv, ParseRun& path, FamilyMaker make);

void printInvalidSwitch() {
  Print("  You forgot to specify a valid switch that determines,\n");
  Print("  for what game the log file/s is/are. Valid switches are:\n");
  // Lists every catalogued mode, with the switch right-aligned in five columns, so modes left out
  // of the usage text appear here too.
  for (int m = 0; m < vor::kGameModes; ++m) Print("   %5s  :  %s\n", vor::gameopt[m], vor::game[m]);
  Print("\n");
}

void printBanSummary(const ParseRun& path) {
  if (path.filters.banCount <= 0) return;
  if (path.filters.banBuddyMode == 1) {
    Print("\nBANlist: No. of Entries that passed the Buddy List filter. \n");
  } else {
    Print("\nBANlist: No. of Frag lines that did not pass a specific filter line. \n");
  }
  long hitSum = 0;
  for (std::int32_t i = 0; i < path.filters.banCount; ++i) {
    Print("%7ld: %7ld x <%s>\n", static_cast<long>(i + 1), static_cast<long>(path.filters.banHits[i]),
          path.filters.banList[i].c_str());
    hitSum += path.filters.banHits[i];
  }
  // In buddy mode the total is the sum of the per-entry hits above; otherwise it is
  // bannedLinesTotal, accumulated per file by runParse.
  Print("  Total: %7ld\n", path.filters.banBuddyMode == 1 ? hitSum : static_cast<long>(path.filters.bannedLinesTotal));
}

}  // namespace

void printUsage(const char* program) {
  Print("\n->>%s<<- : [-notes] -<Mode> file1.log file2.log ...\n\n", program);
  Print("  %s generates Meta Log files out of misc log files.\n\n", kVersion);
  Print("   -notes  : Optional... will dump extra Weapon, Player and Map lists\n");
  Print("               & the metalog shows Weapon,Item, Damagetypes as text!.\n");
  Print("             DON'T use this option if you plan to use Vortally.exe.\n\n");
  Print("   -keepnames : Optional (after -notes)... keeps every player name as the\n");
  Print("               log writes it: the names one id (Steam id, GUID) played\n");
  Print("               under are not merged into one player. Bots are still marked.\n\n");
  Print("   Mode    : Set by one of the following switches.\n");
  for (const UsageLine& usage : kUsageLines) Print("             %-4s %s", usage.option, usage.text);
  Print("   Log file: Log file(s) from the above list.\n");
  Print("             The log files HAVE to be for the SAME game!\n\n");
  Print("             e.g. u.log  -> Meta Log Naming: u.mlg\n\n");
  Print("   E.g.:  %s -hl hl.log        //Half-Life Log File\n", program);
  Print("          %s -u u/*.log        //All Unreal log files in u/\n", program);
  Print("          %s -notes -u u/*.log //Extra info for Notes DB.\n", program);
  Print("\n");
}

int selectGameMode(const char* arg) {
  int selected = -1;
  for (int m = 0; m < vor::kGameModes; ++m)
    if (std::string_view(arg) == vor::gameopt[m]) selected = m;
  return selected;
}

namespace {

// Every output of the run: the notes lists, then the meta log.
std::vector<std::string> outputsOf(const ParseRun& path) {
  std::vector<std::string> names;
  // Notes lists count only in notes mode and only when named; the meta log comes last.
  if (path.notesMode == 1)
    for (const std::string& name : path.notesFileName)
      if (!name.empty()) names.push_back(name);
  if (!path.metaFileName.empty()) names.push_back(path.metaFileName);
  return names;
}

void discardOutputs(const ParseRun& path) {
  for (const std::string& name : outputsOf(path)) discardOutput(name, path);
}

// Renames the run's staged outputs into place; 1 when one could not be.
int publishOutputs(const ParseRun& path) {
  for (const std::string& name : outputsOf(path)) {
    std::string reason;
    // Publishing stops at the first output that cannot be renamed into place, and every output of
    // the run is then passed to discardOutput.
    if (!publishOutput(name, path, reason)) {
      Print("Error during Meta Log write...\n  <%s>\n  %s\n", name.c_str(), reason.c_str());
      discardOutputs(path);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int run(int argc, char** argv, ParseRun& path, Console& console, FamilyMaker make) {
  // Installs console for the rest of this call, so every Print of the run, summaries included,
  // goes to it.
  const ConsoleScope scope(console);
  // The outputs are written under a name of this run's own and take their
  // own names only when the run succeeds: a run that fails leaves the files
  // of the run before it as they were, and nothing half written.
  if (path.stagingSuffix.empty()) path.stagingSuffix = ".tmp" + std::to_string(getpid());
  int code = 0;
  try {
    code = runParse(argc, argv, path, make);
  } catch (const RunEnded& ended) {
    // EndRun throws RunEnded, so a fatal error deep in parsing arrives here as an ordinary exit
    // code.
    code = ended.code;
  } catch (...) {
    // Any other exception passes the staged outputs to discardOutputs before it propagates.
    discardOutputs(path);
    throw;
  }
  // A nonzero code, whether returned or from EndRun, discards the staged outputs instead of
  // publishing them.
  if (code != 0) {
    discardOutputs(path);
    return code;
  }
  return publishOutputs(path);
}

namespace {

// After the last file: the names worn under one id become one player in
// the meta log, which gets its player records; a summary line tells how
// many names were merged when the log carried ids or names merged.
void resolveIdentities(ParseRun& path) {
  // Nothing was recorded by id, so there is nothing to resolve or write.
  if (path.identities.lines() == 0) return;
  const IdentityResolution resolution = path.identities.resolve(path.keepNames);
  // Written to the staged meta log, since the final name exists only after run publishes the
  // outputs.
  if (!writeIdentities(stagedOutputName(path.metaFileName, path), path.identities, resolution)) {
    Print("Error during Meta Log write...\n  <%s>\n", path.metaFileName.c_str());
    // Throws RunEnded, which run turns into exit code 1 and a discard of the outputs.
    EndRun(1);
  }
  if (resolution.carriedIds || resolution.mergedNames > 0) {
    // "name was" for exactly one merged name, "player" for one player.
    Print("\nIDs: %ld player name%s merged into %ld player%s by their ids.\n",
          static_cast<long>(resolution.mergedNames), resolution.mergedNames == 1 ? " was" : "s were",
          static_cast<long>(resolution.mergedPlayers), resolution.mergedPlayers == 1 ? "" : "s");
  }
}

int runParse(int argc, char** argv, ParseRun& path, FamilyMaker make) {
  // Version request only as the sole argument; with log files after it, -V is handled like any
  // other first argument.
  if (argc == 2 && (std::string_view(argv[1]) == "--version" || std::string_view(argv[1]) == "-V")) {
    Print("Vorprep %s\n", kVersion);
    return 0;
  }
  Print("\n");
  // --help in the place of the switch: the usage text, as without
  // arguments (-h with log files stays an invalid switch).
  const bool help = argc >= 2 && std::string_view(argv[1]) == "--help";
  // At most one argument after the program name cannot hold a switch and a file: e.g. "vorprep
  // -hl" alone prints the usage and returns 0.
  if (argc <= 2 || help) {
    printUsage(argc > 0 ? argv[0] : "Vorprep");
    return 0;
  }
  // A substring test, so any first argument containing "-notes" turns notes mode on and shifts the
  // switch one place to the right.
  if (std::strstr(argv[1], "-notes") != nullptr) {
    path.notesMode = 1;
    Print("Special NotesDB mode activated.\n");
  }
  int switchArg = 1 + path.notesMode;
  // -keepnames is looked for at the position after the optional -notes and, when present, shifts
  // the switch one more place.
  if (switchArg < argc && std::string_view(argv[switchArg]) == "-keepnames") {
    path.keepNames = true;
    ++switchArg;
    Print("Player names are kept as written (no merging by id).\n");
  }
  path.gameMode = selectGameMode(argv[switchArg]);
  if (path.gameMode < 0) {
    printInvalidSwitch();
    return 1;
  }
  Print("Gametype: ---%s---\n", vor::game[path.gameMode]);
  const int firstFileArg = switchArg + 1;
  // Every argument after the switch is a log file; with "-notes -hl" and nothing after it, the
  // count is 0 and the first name is empty.
  path.logFileCount = argc - firstFileArg;
  Print("No of Log Files To Parse: %ld\n", static_cast<long>(path.logFileCount));
  path.firstLogFileName = firstFileArg < argc ? argv[firstFileArg] : "";

  // Ban and alias lists are loaded into the filters before any file is parsed.
  readBanList(path.filters);
  readAliasList(path.filters);
  const std::unique_ptr<LogFamily> family = make(path.gameMode);

  std::vector<std::string> files(argv + firstFileArg, argv + argc);
  // parseInPieces may take the files itself; only when it returns false are they parsed one at a
  // time here, in command-line order.
  if (!parseInPieces(*family, path, files)) {
    for (int i = 0; i < path.logFileCount; ++i) {
      announceLogFile(path, i + 1, files[static_cast<std::size_t>(i)]);
      readLOGparse(*family, path);
      // Each file's banned-line count is added to the run total that the ban summary prints
      // outside buddy mode.
      path.filters.bannedLinesTotal += path.filters.bannedLines;
    }
  }

  printBanSummary(path);
  if (path.logFileCount > 1) {
    Print("\nTotal: Frag Lines: %7ld  Log lines: %7ld\n", static_cast<long>(path.totalFragLines),
          static_cast<long>(path.totalLogLines));
  }
  // Identities are resolved after the last file, once all names worn under each id are known, and
  // before the notes lists are written.
  resolveIdentities(path);
  if (path.notesMode == 1) {
    Print("\n");
    FindListOfPlayersMaps(path);
    Print("\n");
    DumpExtraNotesFiles(path);
  }
  // "was" for exactly one renamed name, else "were".
  Print("\nALIASlist: %ld player names w%s recognised as aliases and thus renamed.\n",
        static_cast<long>(path.filters.aliasRenamed), path.filters.aliasRenamed == 1 ? "as" : "ere");
  Print("\n");
  return 0;
}

}  // namespace

}  // namespace vorprep
