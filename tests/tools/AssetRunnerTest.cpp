/*
 * Runs AssetRunner several times on one temporary folder and checks what each run makes again.
 * Most tests use small jobs that write their hash to a file and count their calls, so the counters
 * show which jobs ran and the summary and log show what was reported. The last test puts the real
 * plan through the same steps and looks into some of the files it makes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <sstream>

#include "AssetPlan.h"
#include "AssetRunner.h"
#include "FontLocator.h"
#include "Manifest.h"
#include "QMesh.h"
#include "SoundLibrary.h"
#include "engine/testing/TempFolder.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

class AssetRunnerTest : public testing::Test {
 protected:
  void SetUp() override { folder_ = temp_.path(); }

  // Jobs that write their hash into their file and count how often they ran.
  std::vector<AssetJob> Jobs(const std::map<std::string, std::string>& hashes) {
    std::vector<AssetJob> jobs;
    for (const auto& [output, hash] : hashes) {
      // The counters exist before the runner's threads use them: they only count.
      std::atomic<int>& made = made_[output];
      // The job holds copies of output and hash, as the map they come from may be a temporary, but
      // only a reference to the counter, so it must not run after the fixture is gone.
      jobs.push_back(
          {output, "test", hash, [&made, output = output, hash = hash](const fs::path& target) {
             // Counted before the throw, so that failed attempts count too.
             ++made;
             if (hash == "fail") throw std::runtime_error("cannot make " + output);
             std::ofstream(target) << hash;
           }});
    }
    return jobs;
  }

  // Each call makes a new runner on the same folder, so a second run can build on the files of the
  // first. The log is emptied and holds the latest run only.
  RunSummary Run(const std::vector<AssetJob>& jobs) {
    log_.str("");
    return AssetRunner(folder_, 3, log_).Run(jobs);
  }

  engine::TempFolder temp_;
  fs::path folder_;
  // std::map keeps its elements in place as keys are added, which the references in the jobs need.
  // The counts add up over all runs of one test.
  std::map<std::string, std::atomic<int>> made_;
  std::ostringstream log_;
};

TEST_F(AssetRunnerTest, SecondRunMakesNothing) {
  const auto jobs = Jobs({{"a/one.png", "1"}, {"b/two.ogg", "2"}, {"three.qmesh", "3"}});
  const RunSummary first = Run(jobs);
  EXPECT_EQ(first.changed, 3u);
  // The number before " of 3" is left open, as jobs on several threads may finish in any order.
  EXPECT_NE(log_.str().find("assetgen: test a/one.png ("), std::string::npos) << log_.str();
  EXPECT_NE(log_.str().find(" of 3)\n"), std::string::npos) << log_.str();
  EXPECT_NE(log_.str().find("assetgen: 3 of 3 assets changed\n"), std::string::npos);

  const RunSummary second = Run(jobs);
  EXPECT_EQ(second.changed, 0u);
  EXPECT_EQ(log_.str(), "assetgen: 0 of 3 assets changed\n");
  for (const auto& [output, count] : made_) EXPECT_EQ(count, 1) << output;
}

TEST_F(AssetRunnerTest, RemakesWhatChangedOrWentMissing) {
  Run(Jobs({{"one", "1"}, {"two", "2"}, {"three", "3"}}));
  fs::remove(folder_ / "three");
  // one is unchanged, two has a new hash, and three keeps its hash but has lost its file, so two
  // of the three are made.
  const RunSummary summary = Run(Jobs({{"one", "1"}, {"two", "2b"}, {"three", "3"}}));
  EXPECT_EQ(summary.changed, 2u);
  EXPECT_EQ(made_["one"], 1);
  EXPECT_EQ(made_["two"], 2);
  EXPECT_EQ(made_["three"], 2);
}

// Looking up an output whose name is too long once threw out of the run and stopped it.
TEST_F(AssetRunnerTest, AnOutputThatCannotBeLookedUpIsMadeAgainAndTheRunGoesOn) {
  // With its ending the file name has 304 characters, over the 255 that common file systems allow.
  // The job's ofstream then fails to open without throwing, so no file appears and the second run
  // has to try again.
  const std::string tooLong = "letters/" + std::string(300, 'o') + ".png";
  const auto jobs = Jobs({{"good", "1"}, {tooLong, "2"}});
  Run(jobs);
  const RunSummary second = Run(jobs);
  EXPECT_EQ(second.changed, 1u);
  EXPECT_EQ(made_["good"], 1);
  EXPECT_EQ(made_[tooLong], 2);
}

TEST_F(AssetRunnerTest, FailureIsReportedAndRetriedWhileTheRestIsKept) {
  const RunSummary first = Run(Jobs({{"good", "1"}, {"bad", "fail"}}));
  EXPECT_EQ(first.failed, 1u);
  EXPECT_NE(log_.str().find("assetgen: error: bad: cannot make bad"), std::string::npos);
  // The failed job is counted among the changed ones too.
  EXPECT_NE(log_.str().find("2 of 2 assets changed, 1 failed"), std::string::npos);
  const RunSummary second = Run(Jobs({{"good", "1"}, {"bad", "fail"}}));
  EXPECT_EQ(second.changed, 1u);
  EXPECT_EQ(made_["good"], 1);
  EXPECT_EQ(made_["bad"], 2);
}

TEST_F(AssetRunnerTest, DamagedManifestOnlyMeansRemaking) {
  Run(Jobs({{"one", "1"}}));
  // The temporary stream closes at the end of the statement, so the garbage is on disk before the
  // next run. That the run after it changes nothing shows the manifest was written anew.
  std::ofstream(folder_ / Manifest::kFileName) << "garbage\n\x01\x02 no hash here\n";
  EXPECT_EQ(Run(Jobs({{"one", "1"}})).changed, 1u);
  EXPECT_EQ(Run(Jobs({{"one", "1"}})).changed, 0u);
}

// The real generators on a one-letter, one-word content file, with one voice clip and one sound.
TEST_F(AssetRunnerTest, RealContentIsGeneratedOnceAndThenLeftAlone) {
  const ContentFile content = ContentFile::Parse(R"({
    "name": "CopticDatabase",
    "letters": {
      "letter_o_small": {
        "COP": { "text": "ⲟ", "sprite": "letters/letter_o_small.png" },
        "EN": { "text": "Small O", "audioClip": "voices/en/letter_o_small.ogg" },
        "voice": { "greek": "ο", "phonemes": null }
      }
    },
    "levels": {
      "level_01": {
        "keyLetter": "letter_o_small",
        "copticWord": {
          "COP": { "text": "ⲟⲩⲟ", "sprite": "pictures/word_ouo.png" },
          "picture": { "emoji": "🐻" },
          "voice": { "greek": "ουο", "phonemes": null }
        }
      }
    }
  })",
                                                 "small.json");
  const AssetSources sources{FontLocator::Find("Noto Sans Coptic"),
                             FontLocator::Find("Noto Color Emoji"), folder_ / "no-recordings",
                             folder_ / "no-models"};
  std::vector<AssetJob> jobs = AssetPlan::Build(content, sources);
  // The first run makes a single sound. The second plan keeps them all, so its changed count must
  // be the number of designs less one.
  std::erase_if(jobs, [](const AssetJob& job) {
    return job.output.starts_with("sounds/") && job.output != "sounds/click.ogg";
  });
  const fs::path out = folder_ / "generated";
  std::ostringstream log;
  EXPECT_EQ(AssetRunner(out, 2, log).Run(jobs).failed, 0u) << log.str();
  for (const char* file :
       {"letters/letter_o_small.png", "trace/letter_o_small.png", "meshes/letter_o_small.qmesh",
        "pictures/word_ouo.png", "voices/en/letter_o_small.ogg", "voices/voices.tsv",
        "sounds/click.ogg"}) {
    EXPECT_TRUE(fs::is_regular_file(out / file)) << file;
  }
  std::ifstream ogg(out / "voices/en/letter_o_small.ogg", std::ios::binary);
  // An Ogg page starts with these four letters. If the file cannot be read, the zeros stay and the
  // comparison fails.
  std::string magic(4, '\0');
  ogg.read(magic.data(), 4);
  EXPECT_EQ(magic, "OggS");
  EXPECT_EQ(QMesh::Load(out / "meshes/letter_o_small.qmesh").name, "letter_o_small");

  std::ostringstream again;
  // The plan is built again, not reused, so this also shows that the same content and sources lead
  // to the same hashes.
  const RunSummary second = AssetRunner(out, 2, again).Run(AssetPlan::Build(content, sources));
  EXPECT_EQ(second.changed, SoundLibrary::Designs().size() - 1)
      << "only the sounds left out of the first run: " << again.str();
}

}  // namespace
}  // namespace assetgen
