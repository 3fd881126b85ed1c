/*
 * Tests how a document window opens, saves and closes, with a document that is a single word. The
 * word "bad" makes both reading and writing fail, so errors can be caused at will. Message boxes
 * and file dialogs are answered by a script that is filled in before each action.
 */
#include "shell/document/document_frame.h"

#include <gmock/gmock.h>

#include "support/gui/modal_script.h"
#include "support/scratch_folder.h"

namespace dunmarch {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// Its document is one word, which must not be "bad".
class WordFrame : public DocumentFrame {
public:
    // Replaced by reading even when the read then counts as failed.
    std::string word = "new";

private:
    bool onNewDocument() override { return true; }
    bool readDocument(std::istream& in) override { return in >> word && word != "bad"; }
    // The word goes out before the failure is reported, so a failed save has already written
    // something. That is what could damage an existing file.
    bool writeDocument(std::ostream& out) override { return out << word && word != "bad"; }
    FileDialogSpec getOpenSpec() override { return {.filter = "Words (*.txt)|*.txt|", .defaultExtension = "txt"}; }
    FileDialogSpec getSaveSpec() override { return getOpenSpec(); }
};

struct Document : testing::Test {
    ScratchFolder folder;
    ModalScript script;
    WordFrame frame;
};

// canClose() meets Cancel in the question about changes; close() meets Yes, but then the file
// dialog is cancelled. Either way the window stays.
TEST_F(Document, TheWindowClosesOnlyOnceItsChangesAreSavedOrGivenUp) {
    frame.changed = true;
    script.answerBox("Cancel").answerBox("Yes").cancelFile();
    EXPECT_FALSE(frame.canClose());
    EXPECT_FALSE(frame.close());

    // The name is given without an extension, and the default one is added.
    script.answerBox("Yes").chooseFile("word");
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(fileText("word.txt"), "new");

    frame.word = "unwanted";
    frame.changed = true;
    // Answering No gives the changes up at once, even though no file is chosen afterwards.
    script.answerBox("No").cancelFile();
    frame.openFile();
    EXPECT_FALSE(frame.changed);
    EXPECT_EQ(fileText("word.txt"), "new");
}

// Two failures in turn: the first while writing, after the question about overwriting, the second
// because the folder does not exist.
TEST_F(Document, AFailedSaveLeavesTheFormerFileWhole) {
    folder.write("word.txt", "good");
    frame.changed = true;
    frame.word = "bad";
    script.chooseFile("word").answerBox("Yes").answerBox().answerBox();
    frame.saveAs();
    frame.setPath("nowhere/word.txt");
    frame.save();

    EXPECT_EQ(fileText("word.txt"), "good");
    // The word is still not on disk, so the document must go on counting as changed.
    EXPECT_TRUE(frame.changed);
    EXPECT_THAT(script.texts(), ElementsAre(testing::HasSubstr("exists"), "Error writing file", "Unable to open file"));
}

// A missing file fails before anything is read, so the word and its path still belong together.
// The bad file has already replaced the word, so the path is emptied and no longer points at
// good.txt.
TEST_F(Document, ThePathNeverNamesAFileThatFailedToOpenOrRead) {
    folder.write("good.txt", "good");
    folder.write("bad.txt", "bad");
    script.chooseFile("good.txt").answerBox().answerBox();
    frame.openFile();
    EXPECT_EQ(frame.word, "good");

    EXPECT_FALSE(frame.readFile("missing.txt"));
    EXPECT_THAT(frame.path, EndsWith("good.txt"));
    EXPECT_FALSE(frame.readFile("bad.txt"));
    EXPECT_EQ(frame.path, "");
    EXPECT_THAT(script.texts(), ElementsAre("Unable to open file", "Error reading file"));
}

}  // namespace
}  // namespace dunmarch
