#pragma once

namespace tracecurrent {

// Each runs one test class; the result is the number of failed test functions.
int RunQrCodeTests(int argc, char* argv[]);
int RunForm2Tests(int argc, char* argv[]);
int RunForm3Tests(int argc, char* argv[]);

} // namespace tracecurrent
