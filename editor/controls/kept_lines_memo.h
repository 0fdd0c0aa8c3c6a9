#pragma once

#include <QString>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace velmor {

// The kept lines of a freeform file (the lines its writer would not write itself), shown in
// the memo and written back as the writer's additional text. A load puts the file's kept lines
// there; while the memo still shows what they gave, a save hands back those very bytes, so a
// line in another encoding, or one that holds characters the memo shows differently, is
// written back unchanged. Once the user has changed the memo, the memo's text is what counts.
class KeptLinesMemo {
 public:
  // Shows `lines` in `memo`, one per line.
  void fill(QPlainTextEdit& memo, const std::vector<std::string>& lines);
  // The text to write: its lines separated by CR LF, without a final line end.
  std::string bytes(const QPlainTextEdit& memo) const;

 private:
  std::string loadedBytes_;
  QString loadedText_;
  bool loaded_ = false;
};

// The memo's text exactly as it holds it, lines separated by '\n'.
QString MemoText(const QPlainTextEdit& memo);

}  // namespace velmor
