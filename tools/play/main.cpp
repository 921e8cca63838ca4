// bawlkins-play: plays a script against the game with no display. See docs/play-driver.md.
#include <CLI/CLI.hpp>
#include <iostream>

#include "core/util/tolvane_utils.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "play/script_runner.h"

// Ends with 0 when the script runs to its end and with 1 when anything throws, after one line on
// standard error.
int main(int argc, char** argv) {
  using namespace bawl;
  play::SessionOptions options;
  // The size and the date are parsed as an array and as text, then converted below. They start
  // from the session's defaults, which therefore hold when an option is left out.
  std::array<int, 2> size{options.device.size.x, options.device.size.y};
  std::string now = TolvaneUtils::TextDate(options.device.now);
  std::string script;
  CLI::App app("Plays a script against Bawlkins on a virtual clock, with no display.", "bawlkins-play");
  app.add_option("--profile", options.device.profile, "A throwaway one by default")->type_name("DIR");
  app.add_option("--size", size, "The screen's size")->delimiter('x')->option_text("WxH")->check(CLI::Range(240, 8192));
  app.add_option("--lang", options.device.language, "The device's language")->type_name("CODE");
  app.add_option("--seed", options.seed, "The same seed and time give the same run")->type_name("N");
  app.add_option("--now", now, "The date and time, in UTC")->type_name("\"YYYY-MM-DD HH:MM:SS\"");
  app.add_flag("--render", options.render, "Draw every frame");
  app.add_flag_callback("--verbose", [] { log::SetThreshold(log::Level::Info); }, "Log what the game does");
  app.add_option("script", script, "A file, or - for standard input")->required();
  // Returns from main on `--help` or a bad argument, before any session exists.
  CLI11_PARSE(app, argc, argv);

  platform::ReturnLargeBlocksWhenFreed();
  try {
    options.device.size = {size[0], size[1]};
    options.device.now = TolvaneUtils::ParseDate(now);
    // The zero date stands for text that could not be parsed.
    if (options.device.now == kZeroDate) throw play::PlayError("--now: " + now + " is not a date and time");
    play::Session session(options);
    play::ScriptRunner runner(session, std::cout);
    // "stdin" has no folder, so includes in a piped script are looked up from the working
    // directory.
    script == "-" ? runner.Run(std::cin, "stdin") : runner.RunFile(script);
  } catch (const std::exception& failure) {
    std::cerr << "bawlkins-play: " << failure.what() << '\n';
    return 1;
  }
}
