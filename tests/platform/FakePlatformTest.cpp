/*
 * Drives the fake platform the way other tests do: script results, failures or holds on its
 * fields, use the objects it makes, then read what was recorded. Those objects work on the same
 * state as the fields, so a script can still be changed after the object is made. The tests turn
 * the event loop before they look at reads, permissions or decoded pictures, while writes, shares
 * and lifecycle calls show their effect at once.
 */
#include "TestSupport.h"
#include "platform/fake/FakePlatform.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::fake;
using testsupport::turnEventLoop;

TEST(FakePlatform, FileStoreScriptsReadsAndWrites) {
  FakePlatform fake;
  fake.files->files["lane"] = "1,2";
  // The override decides the status of "word" although no such file is set up; "none" has neither
  // a file nor an override and so comes back as Missing.
  fake.files->readOverrides["word"] = ReadStatus::Failed;
  fake.files->failingWrites << "word";
  auto store = fake.makeFileStore();
  QList<ReadResult> got;
  store->read("lane", [&](const ReadResult& r) { got << r; });
  store->read("word", [&](const ReadResult& r) { got << r; });
  store->read("none", [&](const ReadResult& r) { got << r; });
  EXPECT_TRUE(got.isEmpty());
  turnEventLoop();
  ASSERT_EQ(got.size(), 3);
  EXPECT_EQ(got[0].text, "1,2");
  EXPECT_EQ(got[1].status, ReadStatus::Failed);
  EXPECT_EQ(got[2].status, ReadStatus::Missing);
  EXPECT_FALSE(store->write("word", "x"));
  EXPECT_TRUE(store->write("lane", "3"));
  EXPECT_EQ(fake.files->files["lane"], "3");

  // Held reads arrive in the order the test releases them.
  fake.files->holdReads = true;
  QStringList order;
  store->read("lane", [&](const ReadResult&) { order << "lane"; });
  store->read("word", [&](const ReadResult&) { order << "word"; });
  turnEventLoop();
  EXPECT_TRUE(order.isEmpty());
  // Releasing by name lets the second read overtake the first. The turn in between delivers it
  // before release() without a name frees the rest, which gives "word", "lane".
  fake.files->release("word");
  turnEventLoop();
  fake.files->release();
  turnEventLoop();
  EXPECT_EQ(order, (QStringList{"word", "lane"}));
}

TEST(FakePlatform, PermissionsGrantRefuseOrHold) {
  FakePlatform fake;
  FakePermissions& p = fake.fakePermissions;
  p.setReply(Permission::Camera, FakePermissions::Reply::Refuse);
  p.setReply(Permission::Storage, FakePermissions::Reply::Hold);
  // Empty optionals tell a request that is still held from one that was refused, which a plain
  // bool could not.
  std::optional<bool> camera, roll, storage;
  p.request(Permission::Camera, [&](bool g) { camera = g; });
  // No reply is set for CameraRoll, so the true below shows that granting is the default.
  p.request(Permission::CameraRoll, [&](bool g) { roll = g; });
  p.request(Permission::Storage, [&](bool g) { storage = g; });
  turnEventLoop();
  EXPECT_EQ(camera, false);
  EXPECT_EQ(roll, true);
  EXPECT_FALSE(storage.has_value());
  EXPECT_EQ(p.status(Permission::Camera), PermissionStatus::Denied);
  p.answer(Permission::Storage, true);
  turnEventLoop();
  EXPECT_EQ(storage, true);
  EXPECT_TRUE(p.granted(Permission::Storage));
}

TEST(FakePlatform, PickersDecoderAndRecorders) {
  FakePlatform fake;
  fake.fileBrowser->result = FakePlatform::pickedPicture(testsupport::twoColourPicture(5, 3));
  auto browser = fake.makeFileBrowser();
  auto decoder = fake.makeImageDecoder();
  std::optional<DecodeResult> decoded;
  browser->browse({{"Pictures", "*.png"}}, [&](const PickedFile& f) {
    decoder->decode(f.bytes, [&](const DecodeResult& r) { decoded = r; });
  });
  // The decode starts only inside the browse callback, so two answers have to arrive one after the
  // other and a single turn may not do.
  turnEventLoop(6);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_TRUE(decoded->ok);
  EXPECT_EQ(decoded->image.size(), QSize(5, 3));
  EXPECT_EQ(fake.fileBrowser->calls.size(), 1);

  fake.decoder->fail = true;
  // Cleared so that the result of the first decode cannot pass for the answer to this one.
  decoded.reset();
  decoder->decode("whatever", [&](const DecodeResult& r) { decoded = r; });
  turnEventLoop();
  ASSERT_TRUE(decoded.has_value());
  EXPECT_FALSE(decoded->ok);

  fake.makeShare()->share({testsupport::twoColourPicture(2, 2), "s", "b", {"r"}});
  ASSERT_EQ(fake.share->requests.size(), 1);
  EXPECT_EQ(fake.share->requests[0].subject, "s");
  fake.makeCameraRoll()->add(testsupport::twoColourPicture(2, 2));
  EXPECT_EQ(fake.cameraRoll->added.size(), 1);

  int deactivations = 0;
  fake.lifecycle().onDeactivate([&] { ++deactivations; });
  fake.fakeLifecycle.deactivate();
  EXPECT_EQ(deactivations, 1);
}
