// Writes the companion's bash completion at build time: velmor-cli-completion TEMPLATE OUTPUT.
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "cli/completion_script.h"

// Reads the whole template, has CompletionScript fill it and writes the result. The exit status is
// 2 for a wrong argument count and 1 for a file or template that fails.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: velmor-cli-completion TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "velmor-cli-completion: " << argv[1] << ": cannot be read\n";
    return 1;
  }
  const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  try {
    std::ofstream out(argv[2], std::ios::binary);
    out << velmor::cli::CompletionScript(script);
    // Closing flushes the buffer, so a write that fails only then still shows in the test below.
    out.close();
    if (!out) {
      std::cerr << "velmor-cli-completion: " << argv[2] << ": cannot be written\n";
      return 1;
    }
  } catch (const std::invalid_argument& error) {
    std::cerr << "velmor-cli-completion: " << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}
