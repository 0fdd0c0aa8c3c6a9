/*
 * Starts a child program through the Win32 API and returns its exit status and what it printed.
 * The public functions choose the child's standard input and output, and Run starts it, waits for
 * it to end and reads the captured streams back. Failed system calls that open a stream or start
 * the child surface as std::runtime_error. The streams given to the child are opened with the
 * shared inheritable attributes, without which it could not use them.
 */
#include <windows.h>

#include <stdexcept>

#include "tests/support/cli_runner.h"

namespace {

std::wstring Wide(const std::string& text) {
  // MultiByteToWideChar fails on a length of zero, so empty text returns early. Otherwise the
  // first call measures and the second converts; the explicit size keeps a terminating null out of
  // the count.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

// One argument as the C runtime and CommandLineToArgvW take it apart again.
std::wstring Quoted(const std::wstring& arg) {
  // An empty argument still gets quotes, as it would otherwise vanish from the command line.
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\r\"") == std::wstring::npos) return arg;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes double only before a quote, which itself is escaped.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  quoted += L'"';
  return quoted;
}

// Owns one handle and closes it once, hence no copying. The constructor checks both failure values
// because CreateFileW reports INVALID_HANDLE_VALUE where other calls give null.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {
    if (handle_ == INVALID_HANDLE_VALUE || handle_ == nullptr) {
      throw std::runtime_error("cannot open a handle for the program: " +
                               std::to_string(GetLastError()));
    }
  }
  ~Handle() { CloseHandle(handle_); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};

// A file that takes one stream of the child and disappears when closed.
HANDLE CaptureFile(const wchar_t* stream) {
  // GetTempFileNameW with 0 picks a unique name and creates the file, so CREATE_ALWAYS opens over
  // an existing one.
  wchar_t directory[MAX_PATH + 1];
  wchar_t name[MAX_PATH + 1];
  if (GetTempPathW(MAX_PATH + 1, directory) == 0 ||
      GetTempFileNameW(directory, stream, 0, name) == 0) {
    throw std::runtime_error("cannot name a capture file");
  }
  return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     &inheritable, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

std::string Drain(HANDLE file) {
  // The child's inherited handle shares this file position, which its writing left at the end;
  // without the rewind nothing would be read.
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  std::string text;
  char buffer[4096];
  DWORD count = 0;
  while (ReadFile(file, buffer, sizeof buffer, &count, nullptr) && count > 0) {
    text.append(buffer, count);
  }
  return text;
}

// `captureOut` is the file behind `output` when its content is wanted, or null, which leaves `out`
// empty. Standard error is captured in either case.
CliResult Run(const std::string& programName, const std::vector<std::string>& args, HANDLE input,
              HANDLE output, HANDLE captureOut) {
  Handle errors(CaptureFile(L"err"));
  const std::wstring program = Wide(programName);
  // The program's own name comes first, as the child expects in argv[0]. CreateProcessW may write
  // into this buffer, so it has to be a modifiable string.
  std::wstring commandLine = Quoted(program);
  for (const auto& arg : args) commandLine += L' ' + Quoted(Wide(arg));

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input;
  startup.hStdOutput = output;
  startup.hStdError = errors.get();
  PROCESS_INFORMATION process{};
  // Wine on a busy machine now and then loses a child before it runs (ERROR_INTERNAL_ERROR):
  // that start is made again, as the program never began.
  for (int attempt = 1;; ++attempt) {
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       nullptr, &startup, &process)) {
      break;
    }
    const DWORD error = GetLastError();
    // Attempts 1 and 2 may be repeated; a third failure, or any other error, throws.
    if (error != ERROR_INTERNAL_ERROR || attempt == 3) {
      throw std::runtime_error("cannot start " + programName + ": " + std::to_string(error));
    }
  }
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hProcess);

  CliResult result;
  // Exit codes above the int range turn negative: an access violation, 0xC0000005, arrives as
  // -1073741819.
  result.status = static_cast<int>(status);
  // Read only after the child has ended, when its output is complete.
  if (captureOut) result.out = Drain(captureOut);
  result.err = Drain(errors.get());
  return result;
}

// Standard input from the file or the null device.
HANDLE InputFile(const char* stdinPath) {
  // The temporary wide string lives until CreateFileW returns, so its pointer stays valid for the
  // call.
  return CreateFileW(stdinPath ? Wide(stdinPath).c_str() : L"NUL", GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0, nullptr);
}

}  // namespace

// Output goes to files, so a large output cannot dead-lock on a full pipe.
CliResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const char* stdoutPath, const char* stdinPath) {
  Handle input(InputFile(stdinPath));
  if (stdoutPath) {
    Handle output(CreateFileW(Wide(stdoutPath).c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, CREATE_ALWAYS, 0,
                              nullptr));
    return Run(program, args, input.get(), output.get(), nullptr);
  }
  Handle output(CaptureFile(L"out"));
  // The same file is passed twice: once for the child to write, once to be read back.
  return Run(program, args, input.get(), output.get(), output.get());
}

CliResult RunCliIntoClosedPipe(const std::vector<std::string>& args) {
  HANDLE reader = nullptr;
  HANDLE writer = nullptr;
  if (!CreatePipe(&reader, &writer, &inheritable, 0)) throw std::runtime_error("no pipe");
  Handle output(writer);
  // Closed before the child starts. The reading end is inheritable as well, so the child would
  // otherwise hold a copy that keeps the pipe open and its writes would not fail.
  CloseHandle(reader);
  Handle input(InputFile(nullptr));
  return Run(VELMOR_CLI, args, input.get(), output.get(), nullptr);
}

CliResult RunCliIntoUnwritableOutput(const std::vector<std::string>& args) {
  return RunCliIntoClosedPipe(args);
}
