/*
 * Fuzz targets for the log-import readers: each turns one input into a file at a per-process
 * scratch path and hands it to one reader. For the reader and converter, the first byte picks a
 * mode: the rest as it is, the rest with record checksums mended and a CRC-32 appended, or that
 * file secured with the placeholder key material. For the loader, it picks raw bytes, lines given
 * XOR checksums, or fixed-size records behind a time-stamped header. RunKeyMaterial checks that
 * parsed key material survives a hex round trip and that reloading the file gives the expected
 * material.
 */
#include "tests/fuzz/LogFuzzHarness.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/support/HexConversions.h"
#include "engine/support/MemStdioFile.h"
#include "logimport/BraskBinaryFile.h"
#include "logimport/DatalogRecords.h"
#include "logimport/FileHeaderRecord.h"
#include "logimport/KeyMaterial.h"
#include "logimport/KorrinLog.h"
#include "logimport/LogFileAccess.h"
#include "logimport/LogFileConverter.h"
#include "logimport/MemoryBlockRecord.h"
#include "platform/WholeFiles.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/logimport/writers/TextLogWriter.h"

namespace logfuzz {

namespace {

using fuzzsupport::Require;

// The key-material file's size limit.
constexpr std::size_t kMaxKeyFileBytes = 64 * 1024;

// Fixed bytes passed to SecuredFile with the placeholder key material, so the same input always
// gives the same secured file.
constexpr std::array<unsigned char, 16> kVector = {0x0F, 0x1E, 0x2D, 0x3C, 0x4B, 0x5A, 0x69, 0x78,
                                                   0x87, 0x96, 0xA5, 0xB4, 0xC3, 0xD2, 0xE1, 0xF0};

// Hands every record's bytes to every record decoder in turn, whatever the record holds, so each
// decoder also meets data meant for the others; results are discarded, because only surviving the
// input is checked.
void WalkRecords(const CBraskBinaryFile& reader) {
  for (int i = 0; i < reader.GetRecordCount(); ++i) {
    const CStandardRecord* record = reader.GetRecord(i);
    const unsigned char* data = record->GetData();
    const std::size_t length = record->GetDataLength();
    CSRFileHeader header;
    header.SetData(data, length);
    (void)header.GetWriterVersionText();
    (void)header.GetDateText();
    (void)header.GetTimeText();
    CSRMemoryBlock block;
    block.SetData(data, length);
    block.Decode();
    (void)block.GetHeaderLine();
    (void)block.GetImageLine();
    CSRDLDataComp computer;
    computer.SetData(data, length);
    computer.Decode(reader.IsNewFormat());
    computer.BuildLines(reader.IsNewFormat());
    CSRDLDataUser user;
    user.SetData(data, length);
    user.BuildLines();
    CSRDANData dan;
    dan.SetData(data, length);
    dan.BuildLines();
  }
}

bool SameKeyMaterial(const logimport::KeyMaterial& a, const logimport::KeyMaterial& b) {
  return a.aesKey == b.aesKey && a.digestFill == b.digestFill && a.keystreamSeed == b.keystreamSeed;
}

}  // namespace

// Walks the stream as records of a header, length bytes of data and a checksum, and rewrites each
// checksum as the big-endian CRC-32 of header and data, so fuzzed records pass the check and reach
// the decoders. It stops at the first record that would run past the end and leaves those bytes as
// they are.
void MendRecordChecks(testlog::Bytes& stream) {
  constexpr std::size_t kHeader = CStandardRecord::kDataAt;
  constexpr std::size_t kCheck = CStandardRecord::kChecksumSize;
  for (std::size_t at = 0; stream.size() - at >= kHeader;) {
    // Widened to 64 bits so that length + kCheck cannot wrap for any 32-bit length.
    const std::uint64_t length =
        static_cast<std::uint32_t>(ReadUInt32BE(stream.data() + at + CStandardRecord::kLengthAt));
    if (length + kCheck > stream.size() - at - kHeader) return;
    const auto recordAt = stream.begin() + static_cast<std::ptrdiff_t>(at);
    const auto checkAt = recordAt + static_cast<std::ptrdiff_t>(kHeader + length);
    const testlog::Bytes check = testlog::BigEndian32(testlog::Crc32(testlog::Bytes(recordAt, checkAt)));
    std::copy(check.begin(), check.end(), checkAt);
    at += kHeader + length + kCheck;
  }
}

// An empty input is raw and empty. Otherwise the first byte, taken modulo kModeCount, is the mode
// and the remaining bytes are the payload. kWithCrc returns the payload plus its big-endian
// CRC-32; every mode other than kRaw and kWithCrc returns that file secured.
testlog::Bytes FileForInput(const std::uint8_t* data, std::size_t size, Mode& mode) {
  mode = size == 0 ? kRaw : static_cast<Mode>(data[0] % kModeCount);
  testlog::Bytes payload = size == 0 ? testlog::Bytes() : testlog::Bytes(data + 1, data + size);
  if (mode == kRaw) return payload;
  MendRecordChecks(payload);
  const testlog::Bytes binary = payload + testlog::BigEndian32(testlog::Crc32(payload));
  return mode == kWithCrc ? binary : testlog::SecuredFile(binary, logimport::PlaceholderKeyMaterial(), kVector);
}

// Every call overwrites the same temp-directory file, named by process id, and the static's
// destructor removes it when the process ends.
std::string WriteScratchFile(const testlog::Bytes& file) {
  // One file per process, removed when the process ends.
  struct ScratchFile {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("velmar-fuzz-" + std::to_string(::getpid()) + ".ccl");
    ~ScratchFile() {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
  };
  static const ScratchFile scratch;
  testlog::WriteFile(scratch.path, file);
  return scratch.path.string();
}

void RunReader(const std::uint8_t* data, std::size_t size) {
  Mode mode = kRaw;
  const std::string path = WriteScratchFile(FileForInput(data, size, mode));
  CBraskBinaryFile reader;
  // Raw input is loaded with both layouts into the same reader, kWithCrc only as binary, and
  // kSecured only as secured.
  if (mode != kSecured) {
    reader.Load(path, CBraskBinaryFile::Layout::kBinary);
    WalkRecords(reader);
  }
  if (mode != kWithCrc) {
    reader.Load(path, CBraskBinaryFile::Layout::kSecured);
    WalkRecords(reader);
  }
}

void RunConverter(const std::uint8_t* data, std::size_t size) {
  Mode mode = kRaw;
  const std::string path = WriteScratchFile(FileForInput(data, size, mode));
  CLogFileConverter converter;
  CMemStdioFile text;
  unsigned char newFormat = 0;
  if (!converter.Convert(path, text, newFormat, converter.CheckFileFormat(path))) return;
  for (std::string line; text.ReadLine(line);) {
  }
}

testlog::Bytes LoaderFileForInput(const std::uint8_t* data, std::size_t size, LoaderMode& mode) {
  mode = size == 0 ? kLoaderRaw : static_cast<LoaderMode>(data[0] % kLoaderModeCount);
  const testlog::Bytes payload = size == 0 ? testlog::Bytes() : testlog::Bytes(data + 1, data + size);
  if (mode == kLoaderRaw) return payload;
  if (mode == kLoaderChecked) {
    std::string text;
    std::size_t start = 0;
    // Runs one step past the end, so a last line without '\n' is still emitted. For "ab\n\ncd"
    // this gives "ab"+check+CRLF, CRLF, then "cd"+check+CRLF. For "ab\n" it gives only the first
    // line.
    for (std::size_t at = 0; at <= payload.size(); ++at) {
      if (at < payload.size() && payload[at] != '\n') continue;
      const std::string line(payload.begin() + static_cast<std::ptrdiff_t>(start), payload.begin() + static_cast<std::ptrdiff_t>(at));
      if (!line.empty()) {
        text += line + XorChecksumHex(line) + "\r\n";
      } else if (at < payload.size()) {
        text += "\r\n";  // an empty line stays empty; nothing follows the last line end
      }
      start = at + 1;
    }
    return testlog::Bytes(text.begin(), text.end());
  }
  // Every other mode cuts the payload into whole kStampedRecordBytes records, drops the leftover
  // tail, and puts them behind the time-stamped firmware header.
  std::vector<testlog::Bytes> records;
  for (std::size_t at = 0; at + testlog::kStampedRecordBytes <= payload.size(); at += testlog::kStampedRecordBytes) {
    records.emplace_back(payload.begin() + static_cast<std::ptrdiff_t>(at),
                         payload.begin() + static_cast<std::ptrdiff_t>(at + testlog::kStampedRecordBytes));
  }
  return testlog::BinaryLog(records, testlog::TimeStampedFirmwareHeader());
}

void RunLoader(const std::uint8_t* data, std::size_t size) {
  LoaderMode mode = kLoaderRaw;
  CKorrinLog log;
  if (log.Load(WriteScratchFile(LoaderFileForInput(data, size, mode))) != CKorrinLog::kLoaded) return;
  // What a review of the dive reads.
  const int first = log.FindIndexAtTime(log.GetDiveStartTime());
  const int last = log.FindIndexAtTime(log.GetDiveEndTime());
  // Every value read is summed, so one NaN or infinity anywhere makes the sum non-finite. If the
  // start index lies past the end index, only the log-wide values are checked.
  double sum = log.GetAtmosphericPressure() + log.GetSampleInterval();
  for (int i = first; i <= last; ++i) {
    const CKorrinLogSample& sample = *log.GetSample(i);
    sum += sample.GetAmbientPressure() + sample.GetValue(3) + sample.GetDepthB() + sample.GetScaledValue() +
           sample.GetNitrogenCompartments()[15] + sample.GetHeliumCompartments()[0];
  }
  Require(std::isfinite(sum));
}

void RunKeyMaterial(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string reason;
  const std::optional<logimport::KeyMaterial> parsed = logimport::ParseKeyMaterial(text, reason);
  // The parsed parts, written back as one hex line each, must parse to the same material.
  if (parsed) {
    const auto line = [](const auto& bytes) { return testlog::ToHex(testlog::Bytes(bytes.begin(), bytes.end())) + "\n"; };
    const std::optional<logimport::KeyMaterial> again =
        logimport::ParseKeyMaterial(line(parsed->aesKey) + line(parsed->digestFill) + line(parsed->keystreamSeed), reason);
    Require(again && SameKeyMaterial(*again, *parsed));
  } else {
    Require(!reason.empty());
  }

  const std::filesystem::path file = logimport::KeyMaterialFilePath();
  std::filesystem::create_directories(file.parent_path());
  Require(platform::ReplaceFileContents(file, text, 0600));
  logimport::ReloadKeyMaterial();
  // A file larger than a few lines of hex is not read at all.
  const bool read = size <= kMaxKeyFileBytes;
  // A file within the size limit gives what the parser gave, or the placeholder if it failed; a
  // larger file always gives the placeholder.
  Require(SameKeyMaterial(logimport::CurrentKeyMaterial(),
                          parsed && read ? *parsed : logimport::PlaceholderKeyMaterial()));
  // Removing the file and reloading returns the process to the placeholder material before the
  // next input.
  std::filesystem::remove(file);
  logimport::ReloadKeyMaterial();
}

void PrepareProcess() {
  // Replaces the readers' pause function with one that returns at once.
  logimport::SetPauseFunction([](int) {});
  ::setenv("XDG_CONFIG_HOME", (fuzzsupport::ScratchFolder() / "config").c_str(), 1);
  // Reloads, so the current key material follows the configuration folder just set.
  logimport::ReloadKeyMaterial();
}

}  // namespace logfuzz
