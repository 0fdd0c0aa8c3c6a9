/*
 * Switches the standard streams to binary before Run uses them; Run's result becomes the exit
 * status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/program_io.h"
#include "cli/run.h"

int main(int argc, char** argv) {
  velmor::cli::UseBinaryStandardStreams();
  return velmor::cli::Run(velmor::cli::ProgramArguments(argc, argv), std::cout, std::cerr);
}
