// The texture cache of the library manager: one texture per image and wrap
// mode pair for library images and "!DATA" images alike, placeholders for
// pictures that cannot be read, texture names resolved through the library,
// and the cache kept in step with deleted data blocks and changed files.
#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>

#include <GL/glew.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/shell/env_manager.h"
#include "app/shell/resource_manager.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "base/file_change_notice.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"
#include "library/location_fixture.h"
#include "render/gl_texture.h"
#include "render/image.h"
#include "support/base64_reference.h"
#include "support/gl_test_context.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::widePath;
using vornik::test::wideFolder;
using vornik::test::writeText;
using vornik::test::writeZip;
using TTexturePtr = std::shared_ptr<TGLTexture>;

// A PNG of width x height pixels, every pixel of the colour.
std::string pngBytes(int width, int height, unsigned char red, unsigned char green, unsigned char blue)
{
    // The picture is encoded in memory, so its length is known once SaveFile is done; the string
    // is sized to that and then filled.
    wxImage picture(width, height);
    picture.SetRGB(wxRect(0, 0, width, height), red, green, blue);
    wxMemoryOutputStream out;
    EXPECT_TRUE(picture.SaveFile(out, wxBITMAP_TYPE_PNG));
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The first pixel of the texture's image.
std::vector<int> firstPixel(const TGLTexture& texture)
{
    const TImage* image = texture.image;
    // An empty result stands for a missing image, so a comparison with a colour fails as a test
    // failure and not as a read through null.
    if (!image || image->isEmpty()) return {};
    return {image->pixels.data[0], image->pixels.data[1], image->pixels.data[2]};
}

// Goes by the size alone, 128 x 128. Real pictures used in these tests must therefore have another
// size, as the 4 x 2 red and 3 x 3 blue ones do.
bool isPlaceholder(const TGLTexture& texture)
{
    return texture.image && texture.image->width == 128 && texture.image->height == 128;
}

// The channel 29 notifications, with the textures they named.
class TTextureEvents : public TEventListener {
public:
    // The list is copied out of the event, which holds it by pointer. The texture addresses in it
    // are kept for comparison and are not followed.
    void onEvent(TEvent* event) override
    {
        const auto* ld = dynamic_cast<const TLDEvent*>(event);
        if (ld && ld->textureList) lists.push_back(*ld->textureList);
    }
    std::vector<std::vector<const TGLTexture*>> lists;
};

// The folders handed to the file monitor.
class TWatchRecorder : public TEnvManager {
public:
    // Folders taken off the monitor are not recorded, and the last argument is ignored.
    void watchPath(const TWideString& path, bool add, bool) override
    {
        if (add) watched.push_back(path.toUTF8());
    }
    std::vector<std::string> watched;
};

class TextureCacheTest : public vornik::test::LocationFixture {
protected:
    void SetUp() override
    {
        LocationFixture::SetUp();
        hub.subscribe(&textureEvents, hubChannelTexturesReleased);
        // The manager gets these channels from the test's own hub, so a test can drive it by
        // posting an event, and deleting or changing a data block reaches its cache.
        for (int channel : {hubChannelIdleTick, hubChannelFileChangeOffered, hubChannelSubFileDeleted,
                            hubChannelDataSubFileChanged}) {
            hub.subscribe(&manager, channel);
        }
        // The two pictures differ in colour and in size, so a texture made from the wrong one is
        // noticed either way.
        red = pngBytes(4, 2, 255, 0, 0);
        blue = pngBytes(3, 3, 0, 0, 255);
    }
    // Left to the destructors, the documents would go after useHub and useResources, which are
    // declared later and so destroyed earlier. Clearing them and the textures here means that both
    // globals still point at the test's objects.
    void TearDown() override
    {
        documents.clear();
        manager.freeTextures();
        LocationFixture::TearDown();
    }

    // A document with one "!DATA" block holding the bytes, loaded from disk.
    TLDFile* documentWith(const std::string& name, const std::string& dataName, const std::string& bytes)
    {
        // The FILE section becomes subFiles[0] and the data block subFiles[1], the index the tests
        // use. The bytes are written as base64 in pieces of 80 characters, each behind its own "0
        // !: " prefix.
        std::string text = "0 FILE main.ldr\r\n0 Model\r\n0 !DATA " + dataName + "\r\n";
        for (const std::string& line : vornik::test::splitIntoLines(vornik::test::base64Encode(bytes), 80)) {
            text += "0 !: " + line + "\r\n";
        }
        writeText(dir / name, text);
        // The documents vector owns the file; the returned pointer is valid until the file is
        // removed from there or handed on.
        documents.push_back(std::make_unique<TLDFile>(widePath(dir / name), TWideString(), lkNormal, skModel, false));
        TLDFile* file = documents.back().get();
        file->load();
        file->finishLoad();
        return file;
    }

    // A folder library with the images below "parts".
    void folderLibrary(const std::vector<std::pair<std::string, std::string>>& images)
    {
        std::filesystem::create_directories(dir / "lib" / "p");
        std::filesystem::create_directories(dir / "lib" / "parts");
        // A name may hold a sub-folder, such as textures/red.png, and is taken relative to parts.
        for (const auto& [name, bytes] : images) writeText(dir / "lib" / "parts" / name, bytes);
        useLines({"off->" + wideFolder(dir / "lib").toUTF8()});
    }

    std::string libPath(const std::string& name) const
    {
        return (dir / "lib" / "parts" / name).string();
    }

    TResourceManager resources;
    TEventHub hub;
    TTextureEvents textureEvents;
    std::vector<std::unique_ptr<TLDFile>> documents;
    // The scoped globals come after the objects they point to, so they are undone before those
    // objects are destroyed.
    vornik::test::TScopedGlobal<TResourceManager> useResources{resMan, &resources};
    vornik::test::TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    std::string red;
    std::string blue;
};

// The cache tells textures apart by data block and by the two wrap flags. The first flag is for S
// and the second for T, with true for repeat and false for clamp to border.
TEST_F(TextureCacheTest, DataTexturesAreSharedPerSubFileAndWrapModes)
{
    TLDFile* file = documentWith("doc.mpd", "red.png", red);
    TLDSubFile* data = file->subFiles[1];
    const TTexturePtr first = manager.getDataTexture(data, false, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager.getDataTexture(data, false, false), first);
    EXPECT_EQ(first->wrapS, GL_CLAMP_TO_BORDER);
    EXPECT_EQ(first->wrapT, GL_CLAMP_TO_BORDER);
    EXPECT_FALSE(first->linear);
    EXPECT_EQ(first->glName, 0u);   // no GL call before it is drawn
    EXPECT_EQ(first->image->width, 4);
    EXPECT_EQ(first->image->height, 2);
    EXPECT_EQ(firstPixel(*first), (std::vector<int>{255, 0, 0}));

    const TTexturePtr repeated = manager.getDataTexture(data, true, false);
    ASSERT_NE(repeated, nullptr);
    EXPECT_NE(repeated, first);
    // Another wrap mode means another texture with an image of its own, so dropping one does not
    // take the picture away from the other.
    EXPECT_NE(repeated->image, first->image);
    EXPECT_EQ(repeated->wrapS, GL_REPEAT);
    EXPECT_EQ(repeated->wrapT, GL_CLAMP_TO_BORDER);
    EXPECT_EQ(manager.textures.size(), 2u);

    // No data block, no texture.
    EXPECT_EQ(manager.getDataTexture(nullptr, false, false), nullptr);
    // The main model is a sub-file but holds no data. It gets null, not a placeholder, and adds no
    // entry to the cache.
    EXPECT_EQ(manager.getDataTexture(file->subFiles[0], false, false), nullptr);
    EXPECT_EQ(manager.textures.size(), 2u);
}

// The four blocks fail for different reasons: bytes that are no picture, a PNG cut in half, an
// extension that is not supported, and a width of 8193 where 8192 is the limit. The caller still
// gets a texture in each case, so it needs no path of its own for bad data.
TEST_F(TextureCacheTest, UnreadableDataGivesAPlaceholderThatGoesWithTheBlock)
{
    struct Case {
        const char* name;
        std::string dataName;
        std::string bytes;
    } cases[] = {
        {"no PNG", "a.png", "this is no picture"},
        {"a damaged PNG", "b.png", red.substr(0, red.size() / 2)},
        {"no PNG name", "c.bin", red},
        {"a picture too large", "d.png", pngBytes(8193, 1, 0, 255, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLDFile* file = documentWith(std::string(c.dataName) + ".mpd", c.dataName, c.bytes);
        TLDSubFile* data = file->subFiles[1];
        const TTexturePtr texture = manager.getDataTexture(data, false, true);
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(isPlaceholder(*texture));
        // The placeholder's image names the block as its source, just as it has to be found again
        // when that block is deleted.
        EXPECT_EQ(texture->image->source, data);

        // Both records are taken anew for each case, since the counter runs on and the list would
        // still hold the texture of the case before.
        const int released = manager.texturesReleased;
        textureEvents.lists.clear();
        ASSERT_TRUE(file->deleteSubFile(data));
        EXPECT_EQ(manager.texturesReleased, released + 1);
        // One notification names exactly the texture dropped, so that its holders can let go of
        // it.
        EXPECT_EQ(textureEvents.lists, (std::vector<std::vector<const TGLTexture*>>{{texture.get()}}));
        EXPECT_TRUE(manager.textures.empty());
        // The holder's texture stays a valid object, with nothing to draw.
        EXPECT_EQ(texture->image, nullptr);
    }
    EXPECT_TRUE(logHas("Picture of 8193 x 1 pixels is larger than 8192 x 8192, it is not loaded."));
    EXPECT_TRUE(logHas("Requested resource \"c.bin\" has an unsupported extension."));
}

// The counter goes up per texture, not per block: 2 for the clamped and the repeated one when the
// content changes, then 1 more for the texture made from the new content when the document closes.
TEST_F(TextureCacheTest, DataTexturesGoWhenTheirBlockChangesOrCloses)
{
    TLDFile* file = documentWith("doc.mpd", "red.png", red);
    TLDSubFile* data = file->subFiles[1];
    const TTexturePtr clamped = manager.getDataTexture(data, false, false);
    const TTexturePtr repeated = manager.getDataTexture(data, true, true);
    const int released = manager.texturesReleased;

    // New content: the textures are made again from it.
    ASSERT_TRUE(data->encodeData(reinterpret_cast<const unsigned char*>(blue.data()), static_cast<int>(blue.size())));
    EXPECT_EQ(manager.texturesReleased, released + 2);
    EXPECT_TRUE(manager.textures.empty());
    // Blue shows that the block was decoded again; a cached red picture would give 255, 0, 0.
    const TTexturePtr again = manager.getDataTexture(data, false, false);
    EXPECT_EQ(firstPixel(*again), (std::vector<int>{0, 0, 255}));

    // Closing the document drops them too.
    manager.registerFile(std::move(documents.back()), false);
    // registerFile has taken the file over, so the last element is an empty pointer, and closeFile
    // is now what ends the document.
    documents.pop_back();
    ASSERT_TRUE(manager.closeFile(file));
    EXPECT_TRUE(manager.textures.empty());
    EXPECT_EQ(manager.texturesReleased, released + 3);
}

// A texture is looked up in the library and near the model that names it, without regard to case
// in the library and with backslashes read as separators.
TEST_F(TextureCacheTest, TextureNamesResolveThroughTheLibrary)
{
    folderLibrary({{"textures/inside.png", red}, {"textures/sub/deep.png", red}, {"outside.png", red}});
    writeText(dir / "models" / "own.png", red);
    writeText(dir / "models" / "textures" / "near.png", red);
    // No car.ldr is written to disk; the model is there for its path, which sets the folder that
    // near.png and own.png are found from.
    TLDFile model(widePath(dir / "models" / "car.ldr"), TWideString(), lkNormal, skModel, true);
    struct Case {
        const char* name;
        std::string path;   // empty: not found
    } cases[] = {
        {"inside.png", libPath("textures/inside.png")},
        {"INSIDE.PNG", libPath("textures/inside.png")},
        {"sub\\deep.png", libPath("textures/sub/deep.png")},
        {"outside.png", libPath("outside.png")},   // only the second lookup finds it
        {"near.png", (dir / "models" / "textures" / "near.png").string()},
        {"own.png", (dir / "models" / "own.png").string()},
        {"absent.png", ""},
        {"textures", ""},   // a folder is no image
        {"..\\models\\own.png", ""},
        {"/etc/passwd", ""},
    };
    // The name with the parent step would lead from the model's folder straight back to own.png,
    // which exists. It is still not found, so such steps are refused and not merely left without a
    // match.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int errors = logCount("Could not locate texture");
        EXPECT_EQ(manager.findTextureFile(TWideString(c.name, true), model.subFiles[0]).toUTF8(), c.path);
        // A failed lookup returns an empty path and logs one message with the name as it was asked
        // for; a successful one logs none. The next check makes sure that no message about some
        // other name slipped in.
        EXPECT_EQ(logCount(std::string("Could not locate texture \"") + c.name + "\"."), c.path.empty() ? 1 : 0);
        EXPECT_EQ(logCount("Could not locate texture"), errors + (c.path.empty() ? 1 : 0));
    }
}

TEST_F(TextureCacheTest, FileTexturesAreSharedAndTheirFoldersWatched)
{
    folderLibrary({{"textures/red.png", red}});
    const TWideString path(libPath("textures/red.png"), true);
    const TTexturePtr texture = manager.getFileTexture(path, false, false);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(manager.getFileTexture(path, false, false), texture);
    EXPECT_EQ(firstPixel(*texture), (std::vector<int>{255, 0, 0}));
    EXPECT_NE(manager.getFileTexture(path, false, true), texture);
    // An empty path gives null, unlike a path to a missing file, which gives a placeholder.
    EXPECT_EQ(manager.getFileTexture(TWideString(), false, false), nullptr);

    // A missing file stands in as a placeholder named after it.
    const TWideString missing(libPath("textures/gone.png"), true);
    const TTexturePtr placeholder = manager.getFileTexture(missing, false, false);
    EXPECT_TRUE(isPlaceholder(*placeholder));
    EXPECT_EQ(placeholder->image->name, missing);
    // The placeholder is cached under the path like a real texture, so asking again returns the
    // same object.
    EXPECT_EQ(manager.getFileTexture(missing, false, false), placeholder);

    // Their folder goes to the file monitor once, at the next idle tick.
    TWatchRecorder monitor;
    // The recorder is installed after the textures were made, which works because their folders
    // are collected until the idle tick.
    vornik::test::TScopedGlobal useMonitor(envMan, &monitor);
    TEvent idle(hubChannelIdleTick);
    hub.post(&idle);
    // The second tick must add nothing. Both red.png and gone.png lie in the textures folder, and
    // red.png was made in two wrap modes, yet the folder is handed over once.
    hub.post(&idle);
    EXPECT_EQ(monitor.watched, (std::vector<std::string>{wideFolder(dir / "lib" / "parts" / "textures").toUTF8()}));
}

// An image inside an archive has a path made of the archive's path, a slash and the entry's name.
// findTextureFile returns that form and getFileTexture reads it, so callers need not know where
// the image lies.
TEST_F(TextureCacheTest, ArchiveTexturesAreReadFromTheirEntry)
{
    writeZip(dir / "complete.zip", {{"ldraw/parts/textures/red.png", red}, {"ldraw/p/stud.dat", "0 Stud\n"}});
    useLines({"off->" + widePath(dir / "complete.zip").toUTF8()});
    TLDFile model(widePath(dir / "models" / "car.ldr"), TWideString(), lkNormal, skModel, true);
    const TWideString path = manager.findTextureFile(TWideString("red.png"), model.subFiles[0]);
    EXPECT_EQ(path.toUTF8(), widePath(dir / "complete.zip").toUTF8() + "/ldraw/parts/textures/red.png");
    const TTexturePtr texture = manager.getFileTexture(path, false, false);
    EXPECT_EQ(firstPixel(*texture), (std::vector<int>{255, 0, 0}));
    // An entry has no folder on disk, so none is queued for watching.
    EXPECT_TRUE(manager.texturesToWatch.isEmpty());
    EXPECT_TRUE(manager.findTextureFile(TWideString("textures"), model.subFiles[0]).isEmpty());
}

TEST_F(TextureCacheTest, OneEntryPerImageWhenManyWorkersAsk)
{
    // As in the program, the toolkit is up, so it tells the workers from the
    // main thread: until then every thread counts as the main one and quiets
    // the toolkit's log through the main thread's switch.
    wxInitializer toolkit;
    ASSERT_TRUE(toolkit.IsOk());
    folderLibrary({{"textures/red.png", red}});
    const TWideString path(libPath("textures/red.png"), true);
    TLDFile* file = documentWith("doc.mpd", "blue.png", blue);
    TLDSubFile* data = file->subFiles[1];
    constexpr int workers = 8;
    // The vectors have their full size before the threads start. Each worker writes to its own
    // index and nothing is reallocated, so the results need no lock.
    std::vector<TTexturePtr> fromFile(workers);
    std::vector<TTexturePtr> fromData(workers);
    std::vector<std::thread> threads;
    for (int i = 0; i < workers; i++) {
        // The index is captured by value: by reference, a worker could see a later value of i and
        // write to another worker's place.
        threads.emplace_back([&, i] {
            fromFile[i] = manager.getFileTexture(path, true, true);
            fromData[i] = manager.getDataTexture(data, true, true);
        });
    }
    // The results are read after the join, when no worker can still be writing.
    for (std::thread& thread : threads) thread.join();
    for (int i = 0; i < workers; i++) {
        EXPECT_EQ(fromFile[i], fromFile[0]);
        EXPECT_EQ(fromData[i], fromData[0]);
    }
    // The 16 requests leave 2 entries, one for the file and one for the data block. A worker that
    // made its own copy would show up as a differing pointer above.
    EXPECT_EQ(manager.textures.size(), 2u);
    EXPECT_EQ(firstPixel(*fromFile[0]), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(firstPixel(*fromData[0]), (std::vector<int>{0, 0, 255}));
}

TEST_F(TextureCacheTest, ChangedImageFilesAreReloadedIntoTheSameTexture)
{
    folderLibrary({{"textures/red.png", red}});
    const TWideString path(libPath("textures/red.png"), true);
    const TTexturePtr texture = manager.getFileTexture(path, false, false);
    // Checked before the file is touched, so that the true below comes from the save.
    EXPECT_FALSE(manager.isChangedTextureImage(path));

    writeText(libPath("textures/red.png"), blue);
    // The time is set 5 seconds ahead because two writes in quick succession may get the same time
    // stamp, and the change would then go unnoticed.
    std::filesystem::last_write_time(libPath("textures/red.png"),
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    EXPECT_TRUE(manager.isChangedTextureImage(path));
    // A file that no cached texture was made from does not count as changed.
    EXPECT_FALSE(manager.isChangedTextureImage(TWideString(libPath("textures/other.png"), true)));

    // The monitor's notice is claimed; processing notes the file once.
    TFileChangeNotice notice(path, 1);
    hub.post(&notice);
    ASSERT_EQ(notice.handlers.count, 1);
    EXPECT_TRUE(notice.askUser);
    // The handler has no open document to refer to, so it answers false for an empty list.
    EXPECT_FALSE(notice.handlers[0]->refersToAny(TGrowArray<TLDFile*>()));
    notice.handlers[0]->process();
    // process has already noted the path, so adding it again returns false, and the image is not
    // reloaded twice.
    EXPECT_FALSE(manager.addChangedTexture(path));

    const int released = manager.texturesReleased;
    manager.reloadChangedTextures();
    // The reload puts the new picture into the existing texture object. A holder of the shared
    // pointer sees it without asking the cache again.
    EXPECT_EQ(manager.getFileTexture(path, false, false), texture);
    EXPECT_EQ(firstPixel(*texture), (std::vector<int>{0, 0, 255}));
    // A reload counts as a release and is announced like one, because what was uploaded from the
    // old picture is no longer valid.
    EXPECT_EQ(manager.texturesReleased, released + 1);
    EXPECT_EQ(textureEvents.lists, (std::vector<std::vector<const TGLTexture*>>{{texture.get()}}));
    EXPECT_TRUE(manager.texturesToReload.isEmpty());

    // A file gone by the time of the reload leaves a placeholder.
    std::filesystem::remove(libPath("textures/red.png"));
    // True this time: the reload has emptied the list, so the same path can be noted again.
    EXPECT_TRUE(manager.addChangedTexture(path));
    manager.reloadChangedTextures();
    EXPECT_TRUE(isPlaceholder(*texture));
    // Nothing noted: nothing happens.
    manager.reloadChangedTextures();
    // The missing file counts as the second release; the call with an empty list adds nothing.
    EXPECT_EQ(manager.texturesReleased, released + 2);
}

// A source is judged by where it really lies. The last two paths both begin with the document's
// folder, one leaving it through the parent and one through a link, so comparing the beginning of
// the path would wrongly let them in.
TEST_F(TextureCacheTest, EmbeddingReadsOnlyTheLibraryAndTheDocumentsFolder)
{
    folderLibrary({{"textures/red.png", red}});
    std::filesystem::create_directories(dir / "search");
    // A search folder is allowed in the same way as the library's own folders.
    manager.dirCaches.searchFolders.add(wideFolder(dir / "search"));
    writeText(dir / "search" / "a.png", red);
    writeText(dir / "models" / "b.png", red);
    writeText(dir / "other" / "c.png", red);
    std::error_code ec;
    // This overload reports a failure through the error code and does not throw where links cannot
    // be made.
    std::filesystem::create_directory_symlink(dir / "other", dir / "models" / "linked", ec);
    struct Case {
        const char* name;
        std::filesystem::path path;
        bool allowed;
    } cases[] = {
        {"a library image", dir / "lib" / "parts" / "textures" / "red.png", true},
        {"a search path file", dir / "search" / "a.png", true},
        {"the document's folder", dir / "models" / "b.png", true},
        {"another folder", dir / "other" / "c.png", false},
        {"out through the parent", dir / "models" / ".." / "other" / "c.png", false},
        {"out through a link", dir / "models" / "linked" / "c.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(manager.isEmbeddableSource(widePath(c.path), wideFolder(dir / "models")), c.allowed);
    }
}

// Follows one texture through its GL life: uploaded by the first bind, dropped with the render
// data, uploaded again by the next bind, and deleted for good with its block.
TEST_F(TextureCacheTest, UploadedWithTheWrapModesAndDeletedWithTheBlock)
{
    // The GL calls below, those inside bind included, need a current context, so it is made before
    // anything else.
    vornik::test::TGLTestContext gl(8, 8);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    TLDFile* file = documentWith("doc.mpd", "red.png", red);
    TLDSubFile* data = file->subFiles[1];
    const TTexturePtr texture = manager.getDataTexture(data, true, false);
    ASSERT_TRUE(texture->bind());
    const GLuint name = texture->glName;
    EXPECT_TRUE(glIsTexture(name));
    GLint value = 0;
    // bind leaves the texture bound, so the queries on GL_TEXTURE_2D read its values.
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &value);
    EXPECT_EQ(value, GL_REPEAT);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &value);
    EXPECT_EQ(value, GL_CLAMP_TO_BORDER);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &value);
    // Nearest filtering goes with the texture not being linear.
    EXPECT_EQ(value, GL_NEAREST);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &value);
    EXPECT_EQ(value, 4);
    std::vector<unsigned char> pixels(4 * 2 * 3);
    // With alignment 1 the rows are packed without padding, so width x height x 3 bytes is the
    // right size for the buffer: 4 x 2 x 3 = 24 here.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    EXPECT_EQ(std::vector<int>(pixels.begin(), pixels.begin() + 3), (std::vector<int>{255, 0, 0}));

    // The GL objects go with the render data and come back when drawn.
    manager.releaseRenderData();
    // The name is set back to 0, which is how the next bind knows that it has to upload again; the
    // image itself is kept for that.
    EXPECT_EQ(texture->glName, 0u);
    EXPECT_FALSE(glIsTexture(name));
    ASSERT_TRUE(texture->bind());

    // The name is read anew, since the second upload may have been given a different one.
    const GLuint second = texture->glName;
    // Deleting the block reaches the GL object as well, although the test still holds the texture.
    ASSERT_TRUE(file->deleteSubFile(data));
    EXPECT_FALSE(glIsTexture(second));
    // A holder that draws it again gets nothing and makes no GL object.
    EXPECT_FALSE(texture->bind());
    EXPECT_EQ(texture->glName, 0u);
    // Deleting objects in the wrong order or twice over can leave GL errors behind, so the queue
    // is checked last.
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());
}

}  // namespace
