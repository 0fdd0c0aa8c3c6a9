#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "params/file_values.h"
#include "params/freeform_file.h"
#include "params/freeform_lookup_p.h"
#include "params/line_ends_p.h"
#include "params/text_file.h"
#include "params/text_file_reader_p.h"

namespace velmor {

bool compstr(std::string_view line, std::string_view keyword) {
  if (line.empty() || keyword.empty()) return false;
  const std::size_t n = std::min(line.size(), keyword.size());
  return line.compare(0, n, keyword, 0, n) == 0;
}

namespace {

// Scans the file for the first line that compstr matches with `keyword` and puts the rest
// of that line into `valuePart`. Reads block by block and stops at the match; only the
// first characters of each line are looked at.
bool FindLine(TextFileReader& file, std::vector<char>& block, std::string_view keyword,
              std::string& valuePart) {
  const std::size_t k = keyword.size();
  if (k == 0) return false;
  // A block, or the whole of a smaller file: the first lookup of a read sizes it.
  if (block.empty()) block.resize(std::min(TextFileReader::kBlockSize, file.SizeHint() + 1));
  if (block.size() < k) block.resize(k);
  char* const base = block.data();
  const std::size_t capacity = block.size();
  std::size_t begin = 0;
  std::size_t end = 0;
  bool lineStart = true;
  bool afterCr = false;
  for (;;) {
    if (begin == end) {
      begin = 0;
      end = file.Read(base, capacity);
      if (end == 0) return false;
    }
    if (afterCr) {
      afterCr = false;
      // The LF of a CR LF pair belongs to the line end.
      if (base[begin] == '\n' && ++begin == end) continue;
    }
    if (!lineStart) {
      const char* const stop = FindLineEnd(base + begin, base + end);
      begin = static_cast<std::size_t>(stop - base);
      if (begin == end) continue;
      ++begin;
      lineStart = true;
      afterCr = *stop == '\r';
      continue;
    }
    const std::size_t available = end - begin;
    if (available < k && FindLineEnd(base + begin, base + end) == base + end && !file.AtEnd()) {
      // The line's first characters straddle two blocks: gather them.
      std::memmove(base, base + begin, available);
      begin = 0;
      end = available + file.Read(base + available, capacity - available);
      continue;
    }
    // The keyword holds no line end, so the line is the keyword's when they agree up to the
    // keyword's end, or up to the line's end when the line is shorter; most lines differ in
    // their first character.
    const char* const first = base + begin;
    const std::size_t window = std::min(available, k);
    std::size_t same = 0;
    while (same < window && first[same] == keyword[same]) ++same;
    if (same > 0 && (same == window || IsLineEnd(first[same]))) {
      valuePart.clear();
      begin += same;
      for (;;) {
        const char* const stop = FindLineEnd(base + begin, base + end);
        valuePart.append(base + begin, static_cast<std::size_t>(stop - (base + begin)));
        if (stop != base + end) return true;
        begin = 0;
        end = file.Read(base, capacity);
        if (end == 0) return true;
      }
    }
    lineStart = false;
  }
}

void Store(FindVarTarget target, ValueKind kind, std::string_view valuePart) {
  switch (kind) {
    case ValueKind::Integer:
      *std::get<std::int32_t*>(target) = FileValueToInt(valuePart);
      break;
    case ValueKind::Real:
      *std::get<double*>(target) = FileValueToReal(valuePart);
      break;
    case ValueKind::String:
      // Trimmed only; the caller cuts it to the field's capacity.
      *std::get<std::string*>(target) = FileValueToString(valuePart, valuePart.size());
      break;
  }
}

}  // namespace

bool StoreValuePart(FindVarTarget target, const std::optional<std::string_view>& part,
                    std::string_view keyword, ValueKind kind, bool warns,
                    const MissingKeywordSink& sink) {
  if (part) {
    Store(target, kind, *part);
  } else if (warns && sink) {
    sink(std::string(keyword));
  }
  return part.has_value();
}

std::optional<std::string_view> LookUpValuePart(LookupScratch& scratch, const std::string& filename,
                                                std::string_view keyword) {
  TextFileReader file(filename);
  const bool found = FindLine(file, scratch.block, keyword, scratch.valuePart);
  file.Close();
  if (!found) return std::nullopt;
  return scratch.valuePart;
}

std::uint64_t RowsStartingWith(char first) {
  static const std::array<std::uint64_t, 256> rows = [] {
    std::array<std::uint64_t, 256> byFirst{};
    const std::span<const FieldInfo* const> fields = FieldsInLookupOrder();
    for (std::size_t i = 0; i < fields.size(); ++i) {
      byFirst[static_cast<unsigned char>(fields[i]->keyword[0])] |= std::uint64_t{1} << i;
    }
    return byFirst;
  }();
  return rows[static_cast<unsigned char>(first)];
}

ValueParts FindValueParts(std::string_view text) {
  const std::span<const FieldInfo* const> fields = FieldsInLookupOrder();
  ValueParts parts(fields.size());
  std::uint64_t waiting = (std::uint64_t{1} << fields.size()) - 1;
  const char* at = text.data();
  const char* const end = at + text.size();
  while (waiting != 0 && at != end) {
    const char* const stop = FindLineEnd(at, end);
    const std::string_view line(at, static_cast<std::size_t>(stop - at));
    if (!line.empty()) {
      std::uint64_t candidates = RowsStartingWith(line[0]) & waiting;
      while (candidates != 0) {
        const auto i = static_cast<std::size_t>(std::countr_zero(candidates));
        candidates &= candidates - 1;
        const std::string_view keyword = fields[i]->keyword;
        if (!compstr(line, keyword)) continue;
        parts[i] = line.substr(std::min(line.size(), keyword.size()));
        waiting &= ~(std::uint64_t{1} << i);
      }
    }
    if (stop == end) break;
    at = stop + 1;
    if (*stop == '\r' && at != end && *at == '\n') ++at;
  }
  return parts;
}

std::optional<std::string_view> FindValuePart(std::string_view content, std::string_view keyword) {
  for (const std::string_view line : SplitLines(content)) {
    if (compstr(line, keyword)) return line.substr(std::min(line.size(), keyword.size()));
  }
  return std::nullopt;
}

bool FindVar(LookupScratch& scratch, FindVarTarget target, const std::string& filename,
             std::string_view keyword, ValueKind kind, bool warns, const MissingKeywordSink& sink) {
  return StoreValuePart(target, LookUpValuePart(scratch, filename, keyword), keyword, kind, warns,
                        sink);
}

bool FindVar(FindVarTarget target, const std::string& filename, const std::string& keyword,
             ValueKind kind, bool warns, const MissingKeywordSink& sink) {
  LookupScratch scratch;
  return FindVar(scratch, target, filename, keyword, kind, warns, sink);
}

}  // namespace velmor
