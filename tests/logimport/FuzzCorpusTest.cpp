// The committed fuzz corpus, replayed through the fuzz targets' own code in every test build,
// and the seeds checked to be the logs they are meant to be.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "logimport/BraskBinaryFile.h"
#include "logimport/KeyMaterial.h"
#include "logimport/KorrinLog.h"
#include "logimport/LogFileConverter.h"
#include "tests/fuzz/CorpusFiles.h"
#include "tests/fuzz/LogFuzzHarness.h"
#include "tests/logimport/LogFileFixture.h"

namespace {

using FuzzCorpusTest = LogFileTest;

}  // namespace

TEST_F(FuzzCorpusTest, EveryInputRunsThroughEveryTarget) {
  // Each file of each target's corpus goes through all three runners, not only its own target's,
  // and at least five files are expected per target.
  for (const std::string target : {"log_reader", "log_converter", "log_loader"}) {
    const auto files = CorpusFiles(target);
    EXPECT_GE(files.size(), 5u) << target;
    for (const auto& file : files) {
      const testlog::Bytes input = ReadFileBytes(file);
      logfuzz::RunReader(input.data(), input.size());
      logfuzz::RunConverter(input.data(), input.size());
      logfuzz::RunLoader(input.data(), input.size());
    }
  }
  const auto keyFiles = CorpusFiles("key_material");
  EXPECT_GE(keyFiles.size(), 2u);
  for (const auto& file : keyFiles) {
    const testlog::Bytes input = ReadFileBytes(file);
    logfuzz::RunKeyMaterial(input.data(), input.size());
  }
  // Running the key-material inputs must leave the key in use equal to the placeholder's.
  EXPECT_EQ(logimport::CurrentKeyMaterial().aesKey, logimport::PlaceholderKeyMaterial().aesKey);
}

TEST_F(FuzzCorpusTest, TheKeyMaterialSeedsAreOneGoodAndOneCutFile) {
  std::string reason;
  // The second listed file is taken as the good seed and the first as the cut one, so the test
  // relies on the order in which CorpusFiles lists them.
  const auto good = logimport::ParseKeyMaterial(ReadFileText(CorpusFiles("key_material")[1]), reason);
  ASSERT_TRUE(good) << reason;
  EXPECT_EQ(good->aesKey[0], 0x00);
  EXPECT_EQ(good->aesKey[31], 0x1F);
  EXPECT_EQ(good->keystreamSeed[15], 0xEF);
  EXPECT_FALSE(logimport::ParseKeyMaterial(ReadFileText(CorpusFiles("key_material")[0]), reason));
  EXPECT_EQ(reason, "the seed must be 32 hex digits");
}

TEST_F(FuzzCorpusTest, TheCheckedModesMendEveryRecordSoDamagedRecordsReachTheirDecoders) {
  // The golden stream with every record's CRC zeroed is mended back into the golden file.
  testlog::Bytes stream = GoldenStream();
  for (std::size_t crcAt : {25u, 43u, 63u}) std::fill_n(stream.begin() + static_cast<std::ptrdiff_t>(crcAt), 4, 0);
  const testlog::Bytes input = testlog::Bytes{logfuzz::kWithCrc} + stream;
  // The mode starts at kRaw so the check below shows that FileForInput set it from the input's
  // leading byte.
  logfuzz::Mode mode = logfuzz::kRaw;
  EXPECT_EQ(logfuzz::FileForInput(input.data(), input.size(), mode), Golden());
  EXPECT_EQ(mode, logfuzz::kWithCrc);

  // A changed user entry ("ABD" for "ABC") is read as written; a last record whose length runs
  // past the end is left as it stands.
  stream[42] = 'D';
  // The appended bytes form a last record whose length runs past the end, as the comment above
  // says.
  stream.push_back(0x00);
  stream.push_back(0x21);
  for (unsigned char byte : {0x00, 0x00, 0x00, 0x09, 0x01, 0x02}) stream.push_back(byte);
  testlog::Bytes mended = stream;
  logfuzz::MendRecordChecks(mended);
  // Mending leaves the last eight bytes, the appended record, as they were.
  EXPECT_TRUE(std::equal(mended.end() - 8, mended.end(), stream.end() - 8));
  // The appended record is dropped so the reader sees only the three mended records.
  mended.resize(mended.size() - 8);
  CBraskBinaryFile reader;
  ASSERT_TRUE(reader.Load(Write("mended.ccl", testlog::BinaryFile({mended})), CBraskBinaryFile::Layout::kBinary))
      << reader.GetErrorText();
  ASSERT_EQ(reader.GetRecordCount(), 3);
  // Record 1 is valid only if mending rewrote its check over the changed byte, so the reader keeps
  // 'D' rather than rejecting the record.
  EXPECT_TRUE(reader.GetRecord(1)->IsValid());
  EXPECT_EQ(reader.GetRecord(1)->GetData()[7], 'D');
}

TEST_F(FuzzCorpusTest, LoaderSeedsAreLogsThatLoad) {
  for (const auto& file : CorpusFiles("log_loader")) {
    const testlog::Bytes input = ReadFileBytes(file);
    logfuzz::LoaderMode mode = logfuzz::kLoaderRaw;
    // The loader has its own input mode, and LoaderFileForInput builds the file the loader is
    // given from the seed.
    const std::string path = Write("seed.ccl", logfuzz::LoaderFileForInput(input.data(), input.size(), mode));
    CKorrinLog log;
    EXPECT_EQ(log.Load(path), CKorrinLog::kLoaded) << file.filename() << ": " << log.GetErrorText();
    // More than two samples shows that the seed holds a dive, not just a file that opens.
    EXPECT_GT(log.GetSampleCount(), 2) << file.filename();
  }
}

TEST_F(FuzzCorpusTest, SeedsAreLogsThatConvert) {
  for (const auto& file : CorpusFiles("log_converter")) {
    if (file.filename() == "text-log") continue;  // a text log is not converted
    const testlog::Bytes input = ReadFileBytes(file);
    logfuzz::Mode mode = logfuzz::kRaw;
    const std::string path = Write("seed.ccl", logfuzz::FileForInput(input.data(), input.size(), mode));
    CLogFileConverter converter;
    CMemStdioFile text;
    unsigned char newFormat = 0;
    // The format CheckFileFormat reports is passed back to Convert, so a seed must convert under
    // the format detected from its own bytes.
    EXPECT_TRUE(converter.Convert(path, text, newFormat, converter.CheckFileFormat(path)))
        << file.filename() << ": " << converter.GetErrorText();
    EXPECT_GT(text.GetLength(), 0u) << file.filename();
  }
}
