/*
 * Makes an MP4 by running ffmpeg as a child process and sending it raw pixels through a socket on
 * its standard input. The constructor starts the encoder, Add sends one picture at a time in the
 * background, and Finish ends the input and checks the exit status. Each picture must have the
 * size given at the start, since raw video marks no frame boundaries.
 */
#include "art/films/mp4_writer.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <utility>

namespace bawl::art {
namespace {

std::vector<std::string> CommandLine(const std::filesystem::path& file, IVec2 size, int framesPerSecond,
                                     const std::vector<Mp4Writer::Clip>& sound) {
  std::vector<std::string> words;
  const auto say = [&words](const std::string& options) {
    std::istringstream in(options);
    for (std::string word; in >> word;) words.push_back(word);
  };
  say(fmt::format("ffmpeg -v error -y -f rawvideo -pix_fmt rgba -s {}x{} -r {} -i -", size.x, size.y, framesPerSecond));

  std::string delays, delayed;
  // Input 0 is the pictures, so clips count from 1. A first clip at 1.5 seconds and volume 0.8
  // gets volume=0.8,adelay=1500 and the label [s1].
  for (int input = 1; const Mp4Writer::Clip& clip : sound) {
    // Paths bypass say, which would split them at spaces.
    words.insert(words.end(), {"-i", clip.file.string()});
    delays += fmt::format("[{0}]aformat=r=44100:cl=stereo,volume={1},adelay={2}:all=1[s{0}];", input, clip.volume,
                          std::lround(clip.start * 1000));
    delayed += fmt::format("[s{}]", input++);
  }
  // apad adds endless silence and -shortest then ends the sound with the pictures; normalize=0
  // stops amix from scaling the clips down.
  if (!sound.empty()) {
    say(fmt::format("-filter_complex {}{}amix={}:normalize=0,apad -shortest -c:a aac -b:a 112k", delays, delayed,
                    sound.size()));
  }
  // A key frame every second makes seeking quick, and a fixed number of threads makes the same bytes on any machine.
  say(
      fmt::format("-vf vflip,scale=out_color_matrix=bt709,format=yuv420p -colorspace bt709 -c:v libx264 "
                  "-preset veryfast -crf 22 -g {} -threads 3 -movflags +faststart -f mp4",
                  framesPerSecond));
  words.push_back(file.string());
  return words;
}

}  // namespace

Mp4Writer::Mp4Writer(const std::filesystem::path& file, IVec2 size, int framesPerSecond,
                     const std::vector<Clip>& sound) {
  std::vector<std::string> words = CommandLine(file, size, framesPerSecond, sound);
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // A socket and not a pipe, so that an encoder that has died is an error and not a fatal signal.
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("Out of sockets");
  pictures_ = ends[0];
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  const int error = posix_spawnp(&encoder_, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this copy stayed open, the death of the encoder would not make send fail.
  close(ends[1]);
  if (error != 0) {
    close(pictures_);
    throw std::runtime_error("Cannot start ffmpeg");
  }
}

void Mp4Writer::Add(Image picture) {
  // Waits for the previous picture, which keeps them in order with one in flight at most, and
  // rethrows its failure.
  if (sending_.valid()) sending_.get();
  sending_ = std::async(std::launch::async, [this, picture = std::move(picture)] {
    for (auto bytes = std::as_bytes(picture.pixels()); !bytes.empty();) {
      const ssize_t sent = send(pictures_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent < 0) throw std::runtime_error("ffmpeg stopped early");
      bytes = bytes.subspan(sent);
    }
  });
}

void Mp4Writer::Finish() {
  if (!Close()) throw std::runtime_error("ffmpeg failed");
}

bool Mp4Writer::Close() {
  if (pictures_ < 0) return true;
  if (sending_.valid()) sending_.wait();
  // Closing tells ffmpeg that the pictures have ended; without it the wait below would never
  // return.
  close(std::exchange(pictures_, -1));
  int status = 0;
  return waitpid(encoder_, &status, 0) == encoder_ && status == 0;
}

}  // namespace bawl::art
