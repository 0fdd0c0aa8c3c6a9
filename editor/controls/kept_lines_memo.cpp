#include "editor/controls/kept_lines_memo.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextDocument>

#include "params/text_file.h"

namespace velmor {

QString MemoText(const QPlainTextEdit& memo) {
  // toPlainText would turn a no-break space into a blank; the raw text keeps every character
  // and only marks the line breaks its own way: Enter as a paragraph, Shift+Enter as a line
  // separator. Both are a line break to the user, and so to the file.
  QString text = memo.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

void KeptLinesMemo::fill(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
  QStringList shown;
  for (const std::string& line : lines) shown.append(QString::fromStdString(line));
  memo.setPlainText(shown.join(QLatin1Char('\n')));
  loadedBytes_ = JoinKeptLines(lines);
  loadedText_ = MemoText(memo);
  loaded_ = true;
}

std::string KeptLinesMemo::bytes(const QPlainTextEdit& memo) const {
  const QString text = MemoText(memo);
  if (loaded_ && text == loadedText_) return loadedBytes_;
  std::string typed = text.toStdString();
  std::string bytes;
  bytes.reserve(typed.size() + typed.size() / 16);
  for (char c : typed) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

}  // namespace velmor
