#include "tests/fuzz/StoreFuzzHarness.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Registry.h"
#include "platform/RegistryDocument.h"
#include "platform/WholeFiles.h"
#include "tests/fuzz/FuzzSupport.h"

namespace storefuzz {

namespace {

namespace fs = std::filesystem;
using fuzzsupport::Require;
using Kind = platform::RegistryFault::Kind;

constexpr std::string_view kUserRoot = "HKEY_CURRENT_USER\\";
constexpr const char* kKey = "Software\\Velmar\\VelmarTessaline\\Settings\\Dive";
constexpr const char* kName = "GF Low";
// Enough of a large input's values to tell a lost one, without reading each of thousands.
constexpr std::size_t kValuesChecked = 64;

struct ValueAt {
  std::string keyPath;  // below HKEY_CURRENT_USER
  std::string name;
};

// The first values of the document that the store can be asked for.
std::vector<ValueAt> ValuesOf(const platform::RegistryDocument& document) {
  std::vector<ValueAt> values;
  for (const platform::RegistryKey& key : document.Keys()) {
    if (!platform::EqualsIgnoringCase(std::string_view(key.path).substr(0, kUserRoot.size()), kUserRoot)) continue;
    for (const platform::RegistryValue& value : key.values) {
      if (values.size() == kValuesChecked) return values;
      values.push_back({key.path.substr(kUserRoot.size()), value.name});
    }
  }
  return values;
}

bool IsTheWrittenValue(const ValueAt& at) {
  return platform::EqualsIgnoringCase(at.keyPath, kKey) && platform::EqualsIgnoringCase(at.name, kName);
}

bool Same(const platform::RegistryValue* a, const platform::RegistryValue* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return a->type == b->type && a->dword == b->dword && a->text == b->text;
}

// The store answers as the document of the same text does.
void RequireReadsAsDocument(const platform::RegistryStore& store, const platform::RegistryDocument& document,
                            const std::vector<ValueAt>& values) {
  for (const ValueAt& at : values) {
    const platform::RegistryValue* value = document.Find(at.keyPath, at.name);
    const bool dword = value != nullptr && value->type == platform::RegistryValue::Type::Dword;
    const bool text = value != nullptr && value->type == platform::RegistryValue::Type::String;
    Require(store.ReadDword(at.keyPath, at.name) == (dword ? std::optional(value->dword) : std::nullopt));
    Require(store.ReadString(at.keyPath, at.name) == (text ? std::optional(value->text) : std::nullopt));
  }
}

std::string FileText(const fs::path& file) {
  std::string text;
  Require(platform::ReadRegularFile(file, std::uint64_t{1} << 30, text) == platform::ReadFileResult::kRead);
  return text;
}

// The file after a write: undamaged, private, and holding what the input held apart from the
// value written.
platform::RegistryDocument RequireWrittenStore(const fs::path& file, const platform::RegistryDocument& input,
                                               const std::vector<ValueAt>& values) {
  struct stat status {};
  Require(::stat(file.c_str(), &status) == 0 && (status.st_mode & 0777) == 0600);
  platform::RegistryDocument written = platform::RegistryDocument::Parse(FileText(file));
  Require(!written.IsDamaged());
  for (const ValueAt& at : values) {
    if (!IsTheWrittenValue(at)) Require(Same(written.Find(at.keyPath, at.name), input.Find(at.keyPath, at.name)));
  }
  return written;
}

std::vector<fs::path> DamagedCopies(const fs::path& file) {
  std::vector<fs::path> copies;
  const std::string prefix = file.filename().string() + ".damaged-";
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) copies.push_back(entry.path());
  }
  return copies;
}

// The faults reported while it lives.
class RecordedFaults {
 public:
  RecordedFaults() {
    platform::SetRegistryFaultReport([this](const platform::RegistryFault& fault) { faults.push_back(fault); });
  }
  ~RecordedFaults() { platform::SetRegistryFaultReport(nullptr); }
  RecordedFaults(const RecordedFaults&) = delete;
  RecordedFaults& operator=(const RecordedFaults&) = delete;

  // The faults since the last call: none for an undamaged input, else the one kept copy.
  void RequireCopyToldOnceIfDamaged(bool damaged, const fs::path& file, std::string_view input) {
    std::vector<platform::RegistryFault> told;
    told.swap(faults);
    if (!damaged) return Require(told.empty());
    Require(told.size() == 1 && told[0].kind == Kind::kDamagedLinesKept);
    const std::vector<fs::path> copies = DamagedCopies(file);
    Require(copies.size() == 1 && told[0].detail == copies[0].string() && FileText(copies[0]) == input);
  }

  std::vector<platform::RegistryFault> faults;
};

fs::path StoreFolder() { return fuzzsupport::ScratchFolder() / "store"; }

}  // namespace

void RunSettingsFile(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const fs::path folder = StoreFolder();
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "registry.reg";
  Require(platform::ReplaceFileContents(file, input, 0600));

  const platform::RegistryDocument document = platform::RegistryDocument::Parse(input);
  const std::vector<ValueAt> values = ValuesOf(document);
  RecordedFaults recorded;
  platform::RegistryStore store(file);
  RequireReadsAsDocument(store, document, values);

  // A damaged file is kept aside before it is rewritten with what could be read.
  Require(store.WriteDword(kKey, kName, 31));
  recorded.RequireCopyToldOnceIfDamaged(document.IsDamaged(), file, input);
  const platform::RegistryDocument written = RequireWrittenStore(file, document, values);
  Require(store.ReadDword(kKey, kName) == 31u);
  RequireReadsAsDocument(store, written, values);

  // The value is there already: the file is not rewritten.
  struct stat before {};
  struct stat after {};
  Require(::stat(file.c_str(), &before) == 0);
  Require(store.WriteDword(kKey, kName, 31));
  Require(::stat(file.c_str(), &after) == 0 && after.st_ino == before.st_ino);
  Require(recorded.faults.empty());

  // Another running copy puts the input back: the store reads it afresh, and the damaged input's
  // copy kept before is found rather than made again.
  Require(platform::ReplaceFileContents(file, input, 0600));
  RequireReadsAsDocument(store, document, values);
  Require(store.DeleteValue(kKey, kName));
  recorded.RequireCopyToldOnceIfDamaged(document.IsDamaged(), file, input);
  const platform::RegistryDocument deleted = RequireWrittenStore(file, document, values);
  Require(deleted.Find(kKey, kName) == nullptr && store.ReadDword(kKey, kName) == std::nullopt);
}

void PrepareProcess() {
  const fs::path config = fuzzsupport::ScratchFolder() / "config";
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  platform::UseRegistryFile(platform::DefaultRegistryFile());
}

}  // namespace storefuzz
