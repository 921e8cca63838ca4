#include "platform/preferences.h"

#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/log.h"

namespace bawl::platform {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 500;
// Commits go to a log, which is copied into the file, waiting for the disk, once it is this long: on another thread,
// and only on the game's own if the log has grown this many times longer all the same.
constexpr int kPagesBeforeCheckpoint = 1000;
constexpr int kPagesBeforeCheckpointHere = 8 * kPagesBeforeCheckpoint;

// With a write-ahead log, a commit at NORMAL outlives the process without waiting for the disk, and a power cut can
// lose the last changes but not the file.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// A busy or full disk says nothing against the file, which is then left where it is.
bool BlamesTheFile(int result) {
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR || result == SQLITE_CANTOPEN;
}

// Escapes what would end the path early in a file: address.
std::string EscapedForUri(const std::string& path) {
  std::string escaped;
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      escaped += c;
    }
  }
  return escaped;
}

bool MoveAside(const fs::path& file) {
  std::error_code error;
  std::string aside = file.string() + ".unreadable";
  for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.unreadable-{}", file.string(), n);
  fs::rename(file, aside, error);
  if (error) return false;
  for (const char* companion : {"-wal", "-shm"}) fs::rename(file.string() + companion, aside + companion, error);
  log::Error("{} cannot be read; it is kept as {}, and the game starts afresh", file.string(), aside);
  return true;
}

}  // namespace

void Preferences::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

// Copies the log into the file on a thread with a connection of its own, so that a game that saves five times a second
// never waits for the disk between two frames. The last connection to close copies what is left.
class Preferences::Checkpointer {
 public:
  explicit Checkpointer(const fs::path& file) : thread_([this, file](std::stop_token stop) { Run(file, stop); }) {}

  void Ask() {
    {
      const std::lock_guard lock(mutex_);
      asked_ = true;
    }
    wake_.notify_one();
  }

 private:
  void Run(const fs::path& file, const std::stop_token& stop) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    const std::unique_ptr<sqlite3, Closer> database(opened);
    if (result != SQLITE_OK) return;
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return asked_; })) {
      asked_ = false;
      lock.unlock();
      sqlite3_wal_checkpoint_v2(opened, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  bool asked_ = false;
  std::jthread thread_;  // Last, so that it stops first.
};

Preferences::Preferences(const fs::path& file) {
  if (file.empty()) return;
  int result = Open(file);
  // A save that can be read but not written is played on from, not begun afresh.
  if (result != SQLITE_OK && ReadOnly(file)) {
    log::Error("{} cannot be written ({}); the game goes on from it, but nothing will be saved", file.string(),
               sqlite3_errstr(result));
    return;
  }
  if (BlamesTheFile(result) && MoveAside(file)) result = Open(file);
  if (result != SQLITE_OK)
    log::Error("Cannot open {} ({}); nothing will be saved", file.string(), sqlite3_errstr(result));
}

Preferences::~Preferences() { Flush(); }

int Preferences::Open(const fs::path& file) {
  sqlite3* database = nullptr;
  int result = sqlite3_open(file.c_str(), &database);
  database_.reset(database);
  if (result == SQLITE_OK) result = sqlite3_busy_timeout(database, kBusyTimeoutMs);
  if (result == SQLITE_OK) result = sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) result = ReadAll();
  if (result != SQLITE_OK) {
    database_.reset();
    values_.clear();
    return result;
  }
  checkpointer_ = std::make_unique<Checkpointer>(file);
  sqlite3_wal_hook(
      database,
      [](void* checkpointer, sqlite3* database, const char*, int pages) {
        if (pages >= kPagesBeforeCheckpointHere) {
          sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        } else if (pages >= kPagesBeforeCheckpoint) {
          static_cast<Checkpointer*>(checkpointer)->Ask();
        }
        return SQLITE_OK;
      },
      checkpointer_.get());
  return result;
}

bool Preferences::ReadOnly(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return false;
  // Reading a log that has not been copied into the file needs its index, which a read-only folder may not let SQLite
  // make; then the file is read as it stands.
  for (const std::string& name : {file.string(), "file:" + EscapedForUri(file.string()) + "?immutable=1"}) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    database_.reset(database);
    if (result == SQLITE_OK && ReadAll() == SQLITE_OK) {
      database_.reset();
      return true;
    }
    database_.reset();
    values_.clear();
  }
  return false;
}

int Preferences::ReadAll() {
  const Statement select = Prepare(database_.get(), "SELECT key, value FROM prefs");
  if (!select) return sqlite3_errcode(database_.get());
  sqlite3_stmt* row = select.get();
  int result = SQLITE_OK;
  while ((result = sqlite3_step(row)) == SQLITE_ROW) {
    Value& value = values_[ColumnText(row, 0)];
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_INTEGER:
        value = sqlite3_column_int(row, 1);
        break;
      case SQLITE_FLOAT:
        value = static_cast<float>(sqlite3_column_double(row, 1));
        break;
      default:
        value = ColumnText(row, 1);
    }
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }
int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, Value value) {
  if (const auto found = values_.find(key); found == values_.end() || found->second != value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    unsaved_.emplace(key);
  }
  Flush();
}

void Preferences::DeleteKey(std::string_view key) {
  unsaved_.emplace(key);
  values_.erase(std::string(key));
  Flush();
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values_) unsaved_.insert(key);
  values_.clear();
  Flush();
}

void Preferences::Flush() {
  if (!database_) return;
  while (!unsaved_.empty() && Write(*unsaved_.begin())) unsaved_.erase(unsaved_.begin());
  failing_ = !unsaved_.empty();
}

bool Preferences::Write(const std::string& key) {
  const auto found = values_.find(key);
  const bool deleted = found == values_.end();
  const Statement statement =
      Prepare(database_.get(),
              deleted ? "DELETE FROM prefs WHERE key = ?" : "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
  if (statement) {
    Bind(statement.get(), 1, key);
    if (!deleted) std::visit([&](const auto& value) { Bind(statement.get(), 2, value); }, found->second);
    if (sqlite3_step(statement.get()) == SQLITE_DONE) return true;
  }
  if (!failing_) log::Error("Cannot save {}: {}", key, sqlite3_errmsg(database_.get()));
  return false;
}

}  // namespace bawl::platform
