/*
 * Runs a script line by line: Run splits a line into words, Execute looks up the first one in
 * kCommands and passes on the others, and the command drives the session. Conditions go through
 * Holds, and the numbers in them through Value. `include`, `times` and `repeat` lead back into Run
 * or Execute, so commands nest. Patience, remembered values and the current folder are kept in the
 * runner and carry over from one command to the next.
 */
#include "play/script_runner.h"

#include <fmt/ranges.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "play/probes.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
// The argument vanishes too, so Measure compiles unchanged without Valgrind's header.
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace bawl::play {
namespace {

// Seconds on the session's clock, apart from the script's `patience`.
constexpr double kTimeToComeIntoReach = 5;
constexpr float kStillWithin = 2;  // Pixels a frame.

// The whole word must be a number: "12" is one, but "12px" is not, and neither is "+5", since
// from_chars takes no leading plus.
std::optional<double> TryNumber(const std::string& word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

double Number(const std::string& word) {
  if (const auto value = TryNumber(word)) return *value;
  throw PlayError(word + " is not a number");
}

// The words were split at white space, so a run of spaces in typed or expected text comes back as
// a single one.
std::string Joined(std::span<const std::string> words) { return fmt::format("{}", fmt::join(words, " ")); }

// Compares the doubles exactly, with no tolerance for fractions.
bool Compare(double left, const std::string& sign, double right) {
  const std::map<std::string, bool> results = {{"==", left == right}, {"!=", left != right}, {"<", left < right},
                                               {"<=", left <= right}, {">", left > right},   {">=", left >= right}};
  if (!results.contains(sign)) throw PlayError(sign + " is not a comparison");
  return results.at(sign);
}

// One frame for each event, so that `key` puts the press and the release in different frames.
void Press(Session& session, platform::InputEvent event) {
  session.device.window.Push(std::move(event));
  session.RunFrame();
}

}  // namespace

// clang-format off
const std::map<std::string_view, ScriptRunner::Command> ScriptRunner::kCommands = {
    {"wait",     {1, [](ScriptRunner& r, Words w) { r.session.RunFor(Number(w[0])); }}},
    {"until",    {2, [](ScriptRunner& r, Words w) { r.Until(w); }}},
    {"patience", {1, [](ScriptRunner& r, Words w) { r.patience = Number(w[0]); }}},
    {"expect",   {2, [](ScriptRunner& r, Words w) { if (!r.Holds(w)) throw PlayError("it is not so"); }}},
    {"remember", {1, [](ScriptRunner& r, Words w) { r.remembered[w[0]] = r.Value(w[0]); }}},
    {"print",    {1, [](ScriptRunner& r, Words w) { r.output << w[0] << " " << r.Value(w[0]) << std::endl; }}},
    {"repeat",   {4, [](ScriptRunner& r, Words w) { r.Repeat(w); }}},
    {"times",    {2, [](ScriptRunner& r, Words w) { for (int left = Number(w[0]); left > 0; --left) r.Execute(w.subspan(1)); }}},
    {"tap",      {1, [](ScriptRunner& r, Words w) { r.session.Tap(r.Reach(w[0])); }}},
    {"maybe",    {2, [](ScriptRunner& r, Words w) { if (const auto at = r.screen().ReachAny(w[1])) r.session.Tap(*at); }}},
    {"hold",     {2, [](ScriptRunner& r, Words w) { const Vec2 at = r.Reach(w[0]); r.session.Stroke(at, at, Number(w[1])); }}},
    {"drag",     {3, [](ScriptRunner& r, Words w) { r.Drag(w); }}},
    {"type",     {1, [](ScriptRunner& r, Words w) { Press(r.session, platform::TextInput{Joined(w)}); }}},
    {"key",      {1, [](ScriptRunner& r, Words w) { for (bool down : {true, false}) Press(r.session, platform::KeyInput{w[0], down}); }}},
    {"resize",   {2, [](ScriptRunner& r, Words w) { Press(r.session, platform::ResizeInput{{Number(w[0]), Number(w[1])}}); }}},
    {"shake",    {1, [](ScriptRunner& r, Words w) { r.session.device.sensors.Shake(Number(w[0])); r.session.RunFor(Number(w[0])); }}},
    {"blow",     {1, [](ScriptRunner& r, Words w) { r.session.device.microphone.Blow(Number(w[0])); r.session.RunFor(Number(w[0])); }}},
    {"skip",     {1, [](ScriptRunner& r, Words w) { r.session.device.clock.Skip(std::chrono::seconds(std::llround(Number(w[0]) * 60))); }}},
    {"restart",  {0, [](ScriptRunner& r, Words)   { r.session.Restart(); }}},
    {"include",  {1, [](ScriptRunner& r, Words w) { r.RunFile(r.folder / w[0]); }}},
    {"monkey",   {1, [](ScriptRunner& r, Words w) { r.monkey.Play(Number(w[0])); }}},
    {"shot",     {1, [](ScriptRunner& r, Words w) { r.session.SaveScreenshot(w[0]); }}},
    {"where",    {1, [](ScriptRunner& r, Words w) { const IVec2 at(r.Reach(w[0])); r.output << at.x << " " << at.y << std::endl; }}},
    {"list",     {0, [](ScriptRunner& r, Words)   { r.List(); }}},
    {"stats",    {0, [](ScriptRunner& r, Words w) { r.output << r.session.TakeStats(w.empty() ? "" : w[0]) << std::endl; }}},
    {"measure",  {2, [](ScriptRunner& r, Words w) { r.Measure(w[0], Number(w[1])); }}},
};
// clang-format on

void ScriptRunner::RunFile(const std::filesystem::path& file) {
  std::ifstream script(file);
  if (!script) throw PlayError("cannot read " + file.string());
  Run(script, file);
}

void ScriptRunner::Run(std::istream& script, const std::filesystem::path& name) {
  // Includes are looked up beside the script that names them. As an include calls Run within Run,
  // the outer folder is put back at the end for the lines that follow.
  const std::filesystem::path outerFolder = std::exchange(folder, name.parent_path());
  int number = 0;
  // The count goes up before the line is read, so the first line is 1; blank lines and comments
  // count too.
  for (std::string line; ++number, std::getline(script, line);) {
    // A '#' cuts the line even in the middle of a word. Without one, find gives npos and the whole
    // line is kept.
    std::istringstream text(line.substr(0, line.find('#')));
    const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
    try {
      if (!words.empty()) Execute(words);
    } catch (const std::exception& failure) {
      // An error in an included script passes through here once per level, so the message leads
      // from the outside in: "a.play:3: include b.play: b.play:7: tap X: X is not there".
      throw PlayError(fmt::format("{}:{}: {}: {}", name.string(), number, Joined(words), failure.what()));
    }
  }
  folder = outerFolder;
}

void ScriptRunner::Execute(Words line) {
  const auto command = line.empty() ? kCommands.end() : kCommands.find(line[0]);
  if (command == kCommands.end()) throw PlayError("there is no such command");
  // The line cannot be empty here, so the subtraction does not wrap. Only too few words are
  // refused; any extra ones are handed to the command.
  if (line.size() - 1 < command->second.wordsNeeded) throw PlayError("something is missing");
  command->second.run(*this, line.subspan(1));
}

// The named kinds are tested first; anything else must be a comparison of exactly three words, as
// in `coins >= was.coins+6`, where `kind` is the left side and `subject` the sign.
bool ScriptRunner::Holds(Words condition) {
  if (condition.size() < 2) throw PlayError("that is not a condition");
  const std::string& kind = condition[0];
  const std::string& subject = condition[1];
  if (kind == "scene") return session.engine().scenes().IsLoaded(subject);
  if (kind == "visible") return screen().IsVisible(subject);
  if (kind == "gone") return !screen().IsVisible(subject);
  if (kind == "touchable") return screen().Reach(subject).point.has_value();
  if (kind == "text") {
    Node* node = screen().Find(subject);
    const Label* label = node ? node->GetBelow<Label>() : nullptr;
    // The whole text must match, and a missing node or label makes the condition false rather than
    // an error.
    return label && label->text() == Joined(condition.subspan(2));
  }
  if (condition.size() != 3) throw PlayError("that is not a condition");
  return Compare(Value(kind), subject, Value(condition[2]));
}

void ScriptRunner::Until(Words condition) {
  if (!session.RunUntil([&] { return Holds(condition); }, patience)) throw PlayError("timed out");
}

// repeat COMMAND ; COMMAND until CONDITION
void ScriptRunner::Repeat(Words line) {
  // The first `until` ends the commands, so an `until` command cannot be among those repeated.
  const auto until = std::ranges::find(line, "until");
  if (until == line.end()) throw PlayError("it needs an until");
  const double end = session.device.clock.Seconds() + patience;
  // Tested before the first round, so the commands may not run at all.
  while (!Holds({until + 1, line.end()})) {
    // Looked at between rounds only: a round that has begun is finished even if it runs past the
    // limit.
    if (session.device.clock.Seconds() > end) throw PlayError("timed out");
    // The line is already in words, so a ';' separates commands only with spaces around it; "A;"
    // would be taken as part of a target.
    for (const auto command : std::views::split(Words(line.begin(), until), std::string(";"))) Execute(command);
    // Moves the clock on even when the commands take no time, such as `print`; otherwise the limit
    // might never be reached.
    session.RunFrame();
  }
}

// drag FROM TO [TO ...] SECONDS
void ScriptRunner::Drag(Words words) {
  // What lies between the start and the seconds. The table asks for three words, so there is at
  // least one stop to divide by.
  const Words stops = words.subspan(1, words.size() - 2);
  // All legs get the same number of frames, whatever their length: 60 frames over 2 stops are 30
  // each. With more stops than frames, a leg still takes one frame and the drag lasts longer than
  // asked.
  const long framesPerLeg = std::max(1L, std::lround(Number(words.back()) / Session::kFrameTime) / std::ssize(stops));
  Vec2 finger = Reach(words[0]);
  session.Touch(Session::TouchPhase::Down, finger);
  session.RunFrame();
  for (const std::string& stop : stops) {
    // Looked up when its leg begins, so a goal that moved during earlier legs is found at its new
    // place. Locate is enough, as the goal may be covered, for instance by what is being dragged.
    const Screen::Spot goal = screen().Locate(stop);
    if (!goal.point) throw PlayError(stop + " " + goal.problem);
    for (long left = framesPerLeg; left > 0; --left) {
      // Dividing what remains by the frames left gives even steps and ends on the goal: 0 to 90 in
      // 3 frames goes 30, 60, 90.
      finger += (*goal.point - finger) / static_cast<float>(left);
      session.Touch(Session::TouchPhase::Move, finger);
      session.RunFrame();
    }
  }
  session.Touch(Session::TouchPhase::Up, finger);
  session.RunFrame();
}

void ScriptRunner::List() {
  for (const Screen::Touchable& touchable : screen().Touchables()) {
    // The conversion to whole pixels drops the fractions.
    const IVec2 point(touchable.point), size(touchable.area.Size());
    const nlohmann::ordered_json line{
        {"path", touchable.node->Path()}, {"x", point.x}, {"y", point.y}, {"w", size.x}, {"h", size.y}};
    output << line.dump() << std::endl;
  }
}

// Waits until two looks in a row find the target within reach and almost at rest, since a tap on
// something still sliding could miss it. The result of RunUntil is ignored on purpose: when time
// runs out, a target that is still moving is used where it was last seen, and only one without a
// point is an error.
Vec2 ScriptRunner::Reach(const std::string& target) {
  Screen::Spot spot;
  session.RunUntil(
      [&] {
        // Stores the new look and hands back the one before. The first look has none before it, so
        // at least two are needed.
        const std::optional<Vec2> before = std::exchange(spot, screen().Reach(target)).point;
        return before && spot.point && glm::distance(*before, *spot.point) <= kStillWithin;
      },
      kTimeToComeIntoReach);
  if (!spot.point) throw PlayError(target + " " + spot.problem);
  return *spot.point;
}

// A number, a probe, or "was" and a remembered probe with an optional change: was.coins+6
double ScriptRunner::Value(const std::string& word) {
  if (const auto number = TryNumber(word)) return *number;
  if (!word.starts_with("was.")) return ReadProbe(session.engine(), word);
  const size_t sign = word.find_first_of("+-");
  // In "was.coins+6" the sign is at 9, so the name is the 5 letters from 4, "coins", and stod
  // below reads "+6". Without a sign, the length is huge and substr takes all the rest.
  const auto value = remembered.find(word.substr(4, sign - 4));
  if (value == remembered.end()) throw PlayError(word + " was not remembered");
  return value->second + (sign == word.npos ? 0 : std::stod(word.substr(sign)));
}

// Under callgrind started with --instr-atstart=no, counts the instructions of a measured stretch, of all threads, and
// nothing else: the way there and the floor that follows are left out. Elsewhere it does nothing.
void ScriptRunner::Measure(const std::string& name, double seconds) {
  // Drops the frames before this, so that the printed stats cover the measured stretch alone.
  session.ForgetStats();
  CALLGRIND_START_INSTRUMENTATION;
  // Zeroed once counting is on and dumped before it stops, so the dump holds just what RunFor
  // executed.
  CALLGRIND_ZERO_STATS;
  session.RunFor(seconds);
  CALLGRIND_DUMP_STATS_AT(name.c_str());
  CALLGRIND_STOP_INSTRUMENTATION;
  output << session.TakeStats(name) << std::endl;
}

}  // namespace bawl::play
