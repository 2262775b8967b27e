/*
 * Turns one fuzz input into a language library's resource script and checks what the platform
 * makes of it. LanguageBundle builds a bundle holding the input as its only script, next to the
 * program's other files. If the bundle is refused, the error text must have the expected form.
 * Otherwise the module becomes the current language for the length of the lookup checks, and is
 * then cleared again.
 */
#include "tests/fuzz/ResourceFuzzHarness.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ResourceModule.h"
#include "resources/ProgramResources.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" const ResourceBundleData* VelmarTessalineResourceBundle();

namespace resourcefuzz {

namespace {

using fuzzsupport::Require;
using platform::ImageKind;

constexpr const char* kScriptName = "VelmarTessalineSpa.rc";

// A null name counts as empty, so it is never a script.
bool IsScript(const char* name) {
  const std::string_view file = name == nullptr ? std::string_view() : name;
  return file.size() >= 3 && file.substr(file.size() - 3) == ".rc";
}

// The program's bundle with the input in place of its script.
class LanguageBundle {
 public:
  // The first entry points into script_'s own buffer, and data_ points into entries_. Both
  // pointers stay valid only while this object lives unmoved and script_ is left unchanged.
  explicit LanguageBundle(std::string script) : script_(std::move(script)) {
    entries_.push_back({kScriptName, reinterpret_cast<const unsigned char*>(script_.c_str()), script_.size()});
    const ResourceBundleData* program = VelmarTessalineResourceBundle();
    // The program's own scripts are dropped, so the input is the bundle's only script.
    for (std::size_t i = 0; i < program->count; ++i) {
      if (!IsScript(program->files[i].name)) entries_.push_back(program->files[i]);
    }
    data_ = {entries_.size(), entries_.data()};
  }
  const ResourceBundleData* Data() const { return &data_; }

 private:
  std::string script_;
  std::vector<ResourceFileEntry> entries_;
  ResourceBundleData data_{};
};

// What the program looks up once the language is current.
void RequireLookupsAnswered(const platform::ResourceModule& language) {
  const platform::ResourceScript& own = ProgramResources().Script();
  for (const auto& [id, text] : own.strings) {
    const std::optional<std::string> translated = language.String(id);
    // A lookup gives the language's string where it has one, else the program's text. A translated
    // format must keep the program's conversions.
    Require(platform::LoadResourceString(id) == translated.value_or(text));
    Require(platform::FormatConversions(platform::LoadResourceFormat(id)) == platform::FormatConversions(text));
  }
  const platform::ResourceScript& script = language.Script();
  for (const auto& [id, dialog] : script.dialogs) {
    const std::optional<platform::DialogTemplate> found = platform::FindDialogTemplate(id);
    Require(found && found->controls.size() == dialog.controls.size());
  }
  for (const auto& [id, menu] : script.menus) Require(platform::FindMenu(id).has_value());
  for (const auto& [id, table] : script.acceleratorTables) Require(platform::FindAccelerators(id).has_value());
  // Toolbars are only looked up; nothing is required of the answer.
  for (const auto& [id, toolbar] : script.toolbars) (void)platform::FindToolbar(id);
  for (ImageKind kind : {ImageKind::Bitmap, ImageKind::Icon, ImageKind::Cursor}) {
    for (const auto& [id, name] : script.ImageFiles(kind)) {
      Require(language.ImageFile(kind, id).has_value() && platform::FindImageFile(kind, id).has_value());
    }
  }
  (void)language.Version();
}

}  // namespace

void RunResourceScript(const std::uint8_t* data, std::size_t size) {
  const LanguageBundle bundle(std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  std::shared_ptr<const platform::ResourceModule> module = platform::ResourceModule::FromBundle(bundle.Data(), &error);
  if (!module) {
    // "<file>(<line>): <what>", or the script naming a file the bundle lacks.
    Require(error.find("): ") != std::string::npos || error.rfind(std::string(kScriptName) + ": ", 0) == 0);
    return;
  }
  // Cleared afterwards, so the next input starts from the program's own resources.
  platform::SetLanguageResourceModule(module);
  RequireLookupsAnswered(*module);
  platform::SetLanguageResourceModule(nullptr);
}

// The program's module is parsed here once, rather than during the first input.
void PrepareProcess() { ProgramResources(); }

}  // namespace resourcefuzz
