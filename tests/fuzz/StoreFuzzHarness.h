#pragma once
// What the fuzz target of the settings store's file layer does with one input, kept apart from
// the fuzzing engine so that the unit tests replay the committed corpus through the same code.
#include <cstddef>
#include <cstdint>

namespace storefuzz {

// Puts the input in place of a store's file in a scratch folder and works the store as the
// program does: reads values, writes one, writes it again, has the file replaced as another
// running copy would, and deletes the value. Stops the process (a finding) when a promise is
// broken: a read gives what the file holds; every write succeeds and leaves an undamaged file
// that still holds every value the input held; a damaged input is kept byte for byte in one copy
// beside the store, told once per copy, and found again rather than copied twice; a write of the
// value the file holds leaves the file as it is.
void RunSettingsFile(const std::uint8_t* data, std::size_t size);

// The configuration folder in a scratch folder of the process.
void PrepareProcess();

}  // namespace storefuzz
