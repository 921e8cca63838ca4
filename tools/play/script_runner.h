// Plays scripts: one command a line, as docs/play-driver.md lists them. All input goes in through the window.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <span>

#include "play/monkey.h"
#include "play/screen.h"
#include "play/session.h"

namespace bawl::play {

class ScriptRunner {
 public:
  // `list`, `stats` and `print` write to `output`.
  ScriptRunner(Session& session, std::ostream& output) : session(session), output(output), monkey(session) {}

  // Both throw PlayError, naming the script and its line. Included files are looked for beside `name`.
  void RunFile(const std::filesystem::path& file);
  void Run(std::istream& script, const std::filesystem::path& name);

 private:
  using Words = std::span<const std::string>;
  struct Command {
    size_t wordsNeeded;
    void (*run)(ScriptRunner&, Words);
  };

  static const std::map<std::string_view, Command> kCommands;

  void Execute(Words line);
  bool Holds(Words condition);
  void Until(Words condition);
  void Repeat(Words line);
  void Drag(Words words);
  void Measure(const std::string& name, double seconds);
  void List();
  // Waits a little for a target that is still sliding into place.
  Vec2 Reach(const std::string& target);
  double Value(const std::string& word);
  Screen screen() { return Screen(session.engine()); }

  Session& session;
  std::ostream& output;
  Monkey monkey;
  std::filesystem::path folder;
  std::map<std::string, double> remembered;
  double patience = 30;  // Seconds that `until` and `repeat` go on for.
};

}  // namespace bawl::play
