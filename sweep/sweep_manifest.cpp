#include "sweep/sweep_manifest.h"

#include "params/file_system.h"
#include "params/text_file.h"
#include "sweep/output_files.h"
#include "sweep/sweep_failure.h"
#include "sweep/sweep_names.h"
#include "sweep/tsv_field.h"

namespace velmor::sweep {

namespace {

constexpr std::string_view kTitle = "velmor-cli sweep manifest 3";
// Without the program, the layer and the species copies.
constexpr std::string_view kSecondTitle = "velmor-cli sweep manifest 2";
// Without the id, the run directory and the style too.
constexpr std::string_view kFirstTitle = "velmor-cli sweep manifest 1";

int FormatOf(std::string_view title) {
  if (title == kTitle) return 3;
  if (title == kSecondTitle) return 2;
  return title == kFirstTitle ? 1 : 0;
}

// Takes a line of a format 2 or 3 manifest beyond the base and the files; false for a key the
// format does not have.
bool TakeLine(SweepManifest& manifest, int format, std::string_view key, std::string value) {
  if (key == "id") {
    manifest.id = std::move(value);
  } else if (key == "run_dir") {
    manifest.runDirectory = std::move(value);
  } else if (key == "style") {
    if (value != "formatted") return false;
    manifest.style = FileStyle::Formatted;
  } else if (format < 3) {
    return false;
  } else if (key == "program") {
    manifest.program = std::move(value);
  } else if (key == "layer") {
    manifest.layer = std::move(value);
  } else if (key == "species_copy") {
    manifest.speciesCopies.push_back(std::move(value));
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::string ManifestText(const SweepManifest& manifest) {
  std::string text(kTitle);
  text += "\nbase\t" + TsvField(manifest.base) + '\n';
  if (!manifest.id.empty()) text += "id\t" + TsvField(manifest.id) + '\n';
  if (manifest.runDirectory) text += "run_dir\t" + TsvField(*manifest.runDirectory) + '\n';
  if (manifest.style == FileStyle::Formatted) text += "style\tformatted\n";
  if (!manifest.program.empty()) text += "program\t" + TsvField(manifest.program) + '\n';
  if (!manifest.layer.empty()) text += "layer\t" + TsvField(manifest.layer) + '\n';
  for (const std::string& copy : manifest.speciesCopies) {
    text += "species_copy\t" + TsvField(copy) + '\n';
  }
  for (const std::string& file : manifest.files) text += "file\t" + TsvField(file) + '\n';
  return text;
}

std::optional<SweepManifest> ParseManifest(std::string_view text) {
  const std::vector<std::string_view> lines = TextLines(text);
  const int format = lines.empty() ? 0 : FormatOf(lines[0]);
  if (format == 0) return std::nullopt;
  SweepManifest manifest;
  bool based = false;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t tab = lines[i].find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    const std::string_view key = lines[i].substr(0, tab);
    std::string value = TsvFieldText(lines[i].substr(tab + 1));
    if (key == "base" && !based) {
      manifest.base = std::move(value);
      based = true;
    } else if (key == "file") {
      manifest.files.push_back(std::move(value));
    } else if (format == 1 || !TakeLine(manifest, format, key, std::move(value))) {
      return std::nullopt;
    }
  }
  if (!based) return std::nullopt;
  return manifest;
}

SweepManifest ReadSweepManifest(const std::string& dir) {
  const std::string path = file_system::CoreName(file_system::NativePath(dir) / kManifestName);
  const std::optional<SweepManifest> manifest = ParseManifest(ReadFileBytes(path));
  if (!manifest) throw SweepFormatError(path + " is no sweep manifest");
  return *manifest;
}

}  // namespace velmor::sweep
