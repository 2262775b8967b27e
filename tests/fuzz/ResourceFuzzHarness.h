#pragma once
// What the fuzz target of the language libraries' resource scripts does with one input, kept
// apart from the fuzzing engine so that the unit tests replay the committed corpus through the
// same code.
#include <cstddef>
#include <cstdint>

namespace resourcefuzz {

// Takes the input as the resource script of a language library whose bundle holds the program's
// header and images, and when the bundle gives a module makes it the current language, as a
// change of language does, and looks up everything the program asks a language for. Stops the
// process (a finding) when a promise is broken: a script that is refused says where and why; a
// module's image files are in its bundle; a translated format has the program's conversions;
// each lookup answers from the language where it can, else from the program.
void RunResourceScript(const std::uint8_t* data, std::size_t size);

// The program's own module, parsed once.
void PrepareProcess();

}  // namespace resourcefuzz
