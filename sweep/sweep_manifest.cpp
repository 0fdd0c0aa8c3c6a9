/*
 * Turns a sweep's manifest into tab-separated text and back, one key and value a line under a
 * title that gives the format. ManifestText writes format 3 alone, while ParseManifest takes
 * formats 1 to 3. An empty id, program or layer is left out when written, because the parser
 * refuses an empty value. ReadSweepManifest parses a directory's manifest and puts its path into
 * the parser's errors.
 */
#include "sweep/sweep_manifest.h"

#include <set>

#include "params/file_system.h"
#include "sweep/output_files.h"
#include "sweep/shown_text.h"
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

// The whole first line must match a title; 0 stands for no manifest at all, which ParseManifest
// reports as an empty result, not as damage.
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
    // Only the formatted style is ever written, so a manifest without this key keeps the struct's
    // default, Freeform.
    if (value != "formatted") return false;
    manifest.style = FileStyle::Formatted;
  } else if (format < 3) {
    // The keys below came with format 3, so in a format 2 manifest they are refused like an
    // unknown key.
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

SweepFormatError Damaged(std::size_t line, const std::string& what) {
  return SweepFormatError("line " + std::to_string(line) + ": " + what);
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
  // Tested before the line end, so that a foreign file without a final LF counts as no manifest
  // and not as a damaged one.
  if (format == 0) return std::nullopt;
  // Each line is written whole with its LF: one without may have lost the rest of its value.
  if (!text.ends_with('\n')) throw Damaged(lines.size(), "it is cut short (no line end)");
  SweepManifest manifest;
  std::set<std::string_view> seen;  // the keys a manifest holds once
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t tab = lines[i].find('\t');
    if (tab == std::string_view::npos) throw Damaged(i + 1, "it has no tab after its key");
    const std::string_view key = lines[i].substr(0, tab);
    std::string value = TsvFieldText(lines[i].substr(tab + 1));
    if (value.empty()) throw Damaged(i + 1, "its " + ShownValue(key) + " is empty");
    const bool many = key == "file" || key == "species_copy";
    // insert() gives false for a key already there, so a second "base" line is refused instead of
    // replacing the first.
    if (!many && !seen.insert(key).second) {
      throw Damaged(i + 1, "it holds " + ShownValue(key) + " a second time");
    }
    if (key == "base") {
      manifest.base = std::move(value);
    } else if (key == "file") {
      manifest.files.push_back(std::move(value));
    } else if (format == 1 || !TakeLine(manifest, format, key, std::move(value))) {
      throw Damaged(i + 1, "'" + ShownValue(lines[i]) + "' is no line of a manifest of format " +
                               std::to_string(format));
    }
  }
  // The base is the one key each format requires; a manifest that lists no files is accepted.
  if (seen.count("base") == 0) throw SweepFormatError("it names no base file");
  return manifest;
}

SweepManifest ReadSweepManifest(const std::string& dir) {
  const std::string path = file_system::CoreName(file_system::NativePath(dir) / kManifestName);
  std::optional<SweepManifest> manifest;
  try {
    manifest = ParseManifest(ReadWholeFile(path));
  } catch (const SweepFormatError& error) {
    // A FileAccessError is not caught here and reaches the caller as it was thrown.
    throw SweepFormatError(path + " is a damaged sweep manifest: " + error.what());
  }
  if (!manifest) throw SweepFormatError(path + " is no sweep manifest");
  return *manifest;
}

}  // namespace velmor::sweep
