/*
 * Checks the registry of world objects, their logics and timers, and the map's bookkeeping of its
 * sprites, mostly through the strings they leave in one journal. A test sets up spies, timers or a
 * watcher, lets Step move the world on and compares the whole journal, so a hook that runs too
 * often, too early or not at all fails it. A step lasts 0.125 at normal speed, the number that the
 * spies note. The fixture's map takes uid 0, so the first spawned sprite has uid 1.
 */
#include "battle/world/objects/basic_map_logic.h"
#include "battle/world/objects/frame_driver.h"
#include "battle/world/objects/groups.h"
#include "battle/world/objects/map_sprite_filter.h"
#include "support/world/world_test.h"

namespace tz {
namespace {

using test::Num;
using test::Vec;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes every hook it receives to a journal.
class Spy : public BasicObjLogic {
 public:
  Spy(int slot, std::string name, std::vector<std::string>& journal)
      : BasicObjLogic(slot), name_(std::move(name)), journal_(journal) {}

  void OnStart() override { Note("start"); }
  void OnEnd() override { Note("end"); }
  void OnPause() override {
    Note("pause");
    on_pause();
  }
  void OnResume() override { Note("resume"); }
  void OnSpeed(FixedNum rate) override { Note("speed " + rate.ToString()); }
  void OnRender(FixedNum, FixedNum) override { Note("render"); }
  // The note comes first, so whatever the callback causes stands after it in the journal. Spies
  // without a callback get here too, so an unset Action has to do nothing when called.
  void OnProcess(FixedNum, FixedNum tick) override {
    Note(tick.ToString());
    on_process();
  }

  void SetIdle(bool idle) { set_idle(idle); }

  base::Action on_process;
  base::Action on_pause;

 private:
  void Note(const std::string& what) { journal_.push_back(name_ + " " + what); }

  std::string name_;
  std::vector<std::string>& journal_;
};

class Objects : public test::WorldTest {
 protected:
  Objects() { LoadMap(test::FlatSketch(4, 4)); }

  // An object holds one logic per slot, so a second spy on the same object needs another slot than
  // 9. A wish of 0 asks for every step.
  std::shared_ptr<Spy> AddSpy(TzObj& object, std::string name, int slot = 9, FixedNum wish = 0) {
    auto spy = std::make_shared<Spy>(slot, std::move(name), journal_);
    EXPECT_TRUE(object.AddObjLogic(spy, wish));
    return spy;
  }

  // A call leaves tag:left@frame, so twice:1@2 means one call left after the one in frame 2. The
  // answer is false when the tag is taken.
  bool SetTimer(const std::string& tag, double period, int count) {
    const auto note = [this](TzObj&, const std::string& fired, int32_t left) {
      journal_.push_back(fmt::format("{}:{}@{}", fired, left, frame_));
    };
    return map_->timers().SetTimer(tag, note, Num(period), count);
  }

  Lines journal_;
};

TEST_F(Objects, ChangesDuringAStepCountFromTheNextOne) {
  const auto first = Spawn(1, 1);
  const auto second = Spawn(2, 2);
  AddSpy(*second, "second");
  // Both changes wait: the removed sprite still gets its turn in this step and the new one gets
  // none. The next step ends the removed one before it runs the others.
  AddSpy(*first, "first")->on_process = [&] {
    if (frame_ > 1) return;
    registry().RemoveTzObject(second->uid());
    AddSpy(*Spawn(3, 3), "third");
  };
  Step();
  EXPECT_THAT(Take(journal_), ElementsAre("first 0.125", "second 0.125"));
  // Lookups lose the sprite at once, while the object stays valid until the next step ends it.
  EXPECT_EQ(registry().GetTzObj(second->uid()), nullptr);
  EXPECT_TRUE(second->valid());
  Step();
  EXPECT_THAT(journal_, ElementsAre("second end", "first 0.125", "third 0.125"));
  EXPECT_FALSE(second->valid());
}

TEST_F(Objects, OneRemovedBeforeItsFirstStepIsNotKept) {
  // Held weakly, so that its expiry proves that neither the registry nor the map keeps the sprite.
  const std::weak_ptr<TzSpriteObj> sprite = Spawn(1, 1);
  AddSpy(*sprite.lock(), "a");
  registry().RemoveTzObject(1);
  registry().RemoveTzObject(1);
  Step();
  EXPECT_THAT(journal_, ElementsAre("a end"));
  EXPECT_TRUE(sprite.expired());
}

TEST_F(Objects, RegistryRefusesBadRequests) {
  AddSpy(*map_, "map");
  EXPECT_THROW(registry().AddTzObject(TzObjectVO(0, ObjType::OBJ_MAP_SPIRIT)), base::Error);
  EXPECT_EQ(registry().AddTzObject(TzObjectVO(7, ObjType::OBJ_ZONE)), nullptr);
  // Uid 0 is found but is no sprite, which throws; uid 7 is not found, which gives null.
  EXPECT_THROW(registry().GetTzObj<TzSpriteObj>(0), base::Error);
  EXPECT_EQ(registry().GetTzObj<TzSpriteObj>(7), nullptr);

  // The stranger has the map's uid without being registered. Its removal must compare the object
  // and not just the uid, or the map would go in its place.
  const auto stranger = std::make_shared<TzSpriteObj>(0);
  AddSpy(*stranger, "stranger");
  EXPECT_THROW(registry().AddTzObject(SpriteObjectVO(1, 1), stranger), base::Error);
  registry().RemoveTzObject(*stranger);
  EXPECT_THAT(log_, ElementsAre("find no idTzSpriteObj in RemoveTzObject"));
  Step();
  EXPECT_THAT(journal_, ElementsAre("map 0.125"));
  EXPECT_EQ(registry().GetTzObj(0), map_);
}

TEST_F(Objects, ARemovalCanBeCancelledOrHeldBack) {
  const auto sprite = Spawn(1, 1);
  registry().RemoveTzObject(*sprite);
  // A paused registry lets the step pass without carrying out the removal, which leaves time to
  // cancel it by adding the same sprite again.
  registry().Pause();
  Step();
  registry().Resume();
  registry().AddTzObject(SpriteObjectVO(1, 1), sprite);
  Step();
  EXPECT_TRUE(sprite->valid());
  EXPECT_EQ(registry().GetTzObj(1), sprite);
}

TEST_F(Objects, TeardownGoesLastToFirstAndAnnouncesNothing) {
  AddSpy(*map_, "map");
  AddSpy(*Spawn(1, 1), "listed");
  Step();
  // Spawned after the step, this sprite is still waiting to be taken up, so it ends after the list
  // that is walked last to first.
  AddSpy(*Spawn(2, 2), "pending");
  journal_.clear();
  map_->on_remove_sprite().Add([](TzSpriteObj&) { ADD_FAILURE(); });
  registry().RemoveAllTzObject();
  EXPECT_THAT(journal_, ElementsAre("listed end", "map end", "pending end"));
  EXPECT_THAT(map_->map_sprites(), IsEmpty());
  // The new map asks for uid 0 again, which works only if the registry has let go of the old one.
  TzObjIDGenerator::Reset();
  EXPECT_EQ(CreateMap()->uid(), 0);
}

TEST_F(Objects, IdsWrapWithinTheirInterval) {
  // The end comes first, the start second. The end is pulled back to INT32_MAX - 1, so the
  // interval holds two ids and the third call starts over.
  IdGenerator ids(INT32_MAX, INT32_MAX - 2);
  EXPECT_THAT(log_, ElementsAre("Warning: endId has been reset to int.MaxValue-1"));
  for (const int below : {2, 1, 2}) EXPECT_EQ(ids.NextId(), INT32_MAX - below);
}

TEST_F(Objects, TimersCountDownAndFireOnceAStep) {
  SetTimer("twice", 0.25, 2);
  // A period far shorter than a step still fires once a step, not once for each 0.01 that has
  // passed. A count of 0 keeps repeating and reports 0 left.
  SetTimer("fast", 0.01, 0);
  EXPECT_FALSE(SetTimer("twice", 1, 1));
  Step(4);
  EXPECT_THAT(Take(journal_), ElementsAre("fast:0@1", "twice:1@2", "fast:0@2", "fast:0@3",
                                          "twice:0@4", "fast:0@4"));
  // The last call came in frame 4, but the timer itself is dropped only in a later step.
  EXPECT_TRUE(map_->timers().IsHaveTimer("twice"));

  map_->timers().RemoveTimer("fast");
  EXPECT_TRUE(SetTimer("fast", 0.25, -1));
  SetTimer("never", 0, 1);
  map_->timers().RemoveTimer("never");
  // At speed 2 a step counts as 0.25, so the new timer is due in each one.
  map_->set_speed(2);
  Step(2);
  EXPECT_THAT(journal_, ElementsAre("fast:0@5", "fast:0@6"));
  EXPECT_FALSE(map_->timers().IsHaveTimer("twice"));
}

TEST_F(Objects, ATimerMayTearTheWorldDown) {
  const auto tear_down = [](TzObj&, const std::string&, int32_t) {
    registry().RemoveAllTzObject();
  };
  // The timer's owner goes away while the callback runs. So long a tag typically lives on the heap
  // rather than inside the string, where a use after its release shows more easily.
  Spawn(1, 1)->timers().SetTimer("a tag too long for a short string", tear_down, 0, 1);
  AddSpy(*Spawn(2, 2), "later");
  Step(2);
  EXPECT_THAT(journal_, ElementsAre("later end"));
}

TEST_F(Objects, LogicsRunInAddingOrderAndEndInSlotOrder) {
  AddSpy(*map_, "high", 20);
  AddSpy(*map_, "low", 3);
  // A taken slot is a plain refusal, but a logic without a slot is an error.
  EXPECT_FALSE(map_->AddObjLogic(std::make_shared<BasicObjLogic>(3)));
  EXPECT_THROW(map_->AddObjLogic(std::make_shared<BasicObjLogic>()), base::Error);
  EXPECT_THROW(map_->logic(21), base::Error);
  EXPECT_THROW(map_->logic<Spy>(LogicGroup::TerrianBarrier), base::Error);
  EXPECT_FALSE(map_->RemoveObjLogic(4));
  map_->StartLogic();
  // Ending goes by slot, 3 before 20, although 20 was added and started first.
  map_->Destroy();
  EXPECT_THAT(journal_, ElementsAre("high start", "low start", "low end", "high end"));
}

TEST_F(Objects, PausedAndLazyLogicsAreSkipped) {
  AddSpy(*map_, "paused", 3);
  AddSpy(*map_, "lazy", 4)->set_lazy(true);
  map_->PauseLogic(3);
  // Pausing a paused logic and resuming a running one call no hook.
  map_->PauseLogic(3);
  map_->ResumeLogic(4);
  Step();
  // A lazy logic misses OnProcess but is still rendered; a paused one misses both.
  registry().RenderAll(0, kTick);
  map_->ResumeLogic(3);
  Step();
  EXPECT_THAT(journal_,
              ElementsAre("paused pause", "lazy render", "paused resume", "paused 0.125"));
}

// The steps read a copy of each logic's flags, which must follow every change, and only its own.
TEST_F(Objects, ALogicsFlagsCountFromTheStepAfterTheyChange) {
  const auto early = std::make_shared<Spy>(3, "early", journal_);
  early->set_lazy(true);  // before it has an owner
  ASSERT_TRUE(map_->AddObjLogic(early));
  const auto idle = AddSpy(*map_, "idle", 4);
  idle->SetIdle(true);
  Step();
  early->set_lazy(false);
  idle->SetIdle(false);
  Step();
  map_->RemoveObjLogic(3);
  // The slot now belongs to another spy, which the old one's change of flag below must not reach.
  // The new spy runs behind idle because it was added later, whatever its slot.
  AddSpy(*map_, "after", 3);
  early->set_lazy(true);
  Step();
  EXPECT_THAT(journal_,
              ElementsAre("early 0.125", "idle 0.125", "early end", "idle 0.125", "after 0.125"));
}

TEST_F(Objects, ATickWishIsMetOnceItIsExceeded) {
  std::vector<int> frames;
  // Elapsed time has to go past the wish: 0.25 in frame 2 is not enough, 0.375 in frame 3 is. The
  // spy gets a tick of 0.25 and the 0.125 left over counts on, so its next turns are frames 5 and
  // 7.
  AddSpy(*map_, "a", 3, Num(0.25))->on_process = [&] { frames.push_back(frame_); };
  Step(7);
  EXPECT_THAT(frames, ElementsAre(3, 5, 7));
  EXPECT_THAT(journal_, testing::Each("a 0.25"));
}

TEST_F(Objects, ALogicMayRemoveItself) {
  // The pointer from AddSpy is gone after this statement, so the map gives up its own while the
  // spy's callback is still running.
  AddSpy(*map_, "a", 3)->on_process = [&] { map_->RemoveObjLogic(3); };
  Step(2);
  EXPECT_THAT(journal_, ElementsAre("a 0.125", "a end"));
}

TEST_F(Objects, TheMapsPauseAndSpeedReachItsSprites) {
  AddSpy(*Spawn(1, 1), "a");
  map_->set_speed(2);
  map_->set_speed(2);
  map_->Pause();
  // The map passes its state on only when that changes. This sprite arrives after both calls, so
  // it runs during the pause and at speed 1, yet the resume reaches it.
  AddSpy(*Spawn(2, 2), "late");
  Step();
  map_->Resume();
  Step();
  EXPECT_THAT(journal_, ElementsAre("a speed 2", "a pause", "late 0.125", "a resume", "late resume",
                                    "a 0.25", "late 0.125"));
}

TEST_F(Objects, ASpriteThatLeavesDuringAWalkCostsNoOtherItsTurn) {
  TzSpriteObj& first = *Spawn(1, 1);
  // If the other sprites moved up as soon as this one leaves, the walk would skip b.
  AddSpy(first, "a")->on_pause = [this, &first] { map_->RemoveSpiritObj(first); };
  AddSpy(*Spawn(2, 2), "b");
  AddSpy(*Spawn(3, 3), "c");
  map_->Pause();
  EXPECT_THAT(journal_, ElementsAre("a pause", "b pause", "c pause"));
}

class Watcher : public BasicMapLogic {
 public:
  explicit Watcher(std::vector<std::string>& journal)
      : BasicMapLogic(true, true), journal_(journal) {
    set_logic_name(LogicGroup::MapView);
  }

 private:
  void OnSpritePosition(TzSpriteObj&, FixedVec2 from, FixedVec2 to) override {
    journal_.push_back(from.ToString() + to.ToString());
  }
  void OnSpriteHeight(TzSpriteObj&, FixedNum, FixedNum to) override {
    // Changes to 0 are left out, so a sprite that stays on the ground adds nothing.
    if (to != 0) journal_.push_back("height " + to.ToString());
  }
  void OnAddSprite(TzSpriteObj& sprite) override { Note("+", sprite); }
  void OnRemoveSprite(TzSpriteObj& sprite) override { Note("-", sprite); }
  void Note(const char* sign, TzSpriteObj& sprite) {
    journal_.push_back(sign + std::to_string(sprite.uid()));
  }

  std::vector<std::string>& journal_;
};

TEST_F(Objects, TheMapAnnouncesArrivalsThenDeparturesOnceAStep) {
  map_->AddObjLogic(std::make_shared<Watcher>(journal_));
  map_->StartLogic();
  const auto first = Spawn(1, 1);
  EXPECT_FALSE(map_->AddSpiritObj(first, {}, {}, 0));
  EXPECT_TRUE(map_->RemoveSpiritObj(*first));
  // Removing it again is accepted too, but leads to no second departure.
  EXPECT_TRUE(map_->RemoveSpiritObj(*first));
  const auto second = Spawn(2, 2);
  // The list changes at once, while the announcements wait for the step. The first sprite is still
  // announced as arrived, so its departure does not come out of nowhere.
  EXPECT_THAT(map_->map_sprites(), ElementsAre(second));
  EXPECT_THAT(journal_, IsEmpty());
  Step();
  EXPECT_THAT(Take(journal_), ElementsAre("+1", "+2", "-1"));

  map_->RemoveObjLogic(LogicGroup::MapView);
  Spawn(3, 3)->set_position({2, 3});
  Step();
  EXPECT_THAT(journal_, IsEmpty());
}

// What the map answers stays true however its sprites come and go, also during a walk over it.
TEST_F(Objects, AWalkOverTheMapsSpritesPassesOverThoseThatLeave) {
  std::vector<std::shared_ptr<TzSpriteObj>> sprites;
  for (int i = 0; i < 5; ++i) sprites.push_back(Spawn(1, 1));
  // A view and not a copy: it shows later changes, and its size counts just the sprites still
  // there.
  const MapSprites held = map_->map_sprites();
  std::vector<int32_t> walked;
  for (const auto& sprite : map_->map_sprites()) {
    walked.push_back(sprite->uid());
    if (sprite->uid() != 2) continue;
    // Uid 2 is being visited and uid 4 is still ahead. The walk goes on to 3, passes over 4 and
    // even reaches 6, which joins during it.
    map_->RemoveSpiritObj(*sprite);
    map_->RemoveSpiritObj(*sprites[3]);
    sprites.push_back(Spawn(1, 1));
  }
  EXPECT_THAT(walked, ElementsAre(1, 2, 3, 5, 6));
  EXPECT_THAT(held, ElementsAre(sprites[0], sprites[2], sprites[4], sprites[5]));
  EXPECT_EQ(held.size(), 4u);
  Step();
  map_->RemoveSpiritObj(*sprites[0]);
  EXPECT_THAT(held, ElementsAre(sprites[2], sprites[4], sprites[5]));
}

TEST_F(Objects, ASpriteThatEntersAnotherMapLeavesItsOwn) {
  const auto sprite = Spawn(1, 1);
  const auto before = Spawn(2, 2);
  const auto other = CreateMap();
  const auto resident = SpawnSprite(*other, {.position = Vec(0.5, 0.5), .radius = Num(0.25)});
  std::vector<std::string> left;
  map_->on_remove_sprite().Add(
      [&](TzSpriteObj& gone) { left.push_back(std::to_string(gone.uid())); });

  map_->RemoveSpiritObj(*before);  // its slot stays empty until the map's next step
  // Entering the other map takes the sprite off its own without a separate call.
  EXPECT_TRUE(other->AddSpiritObj(sprite, Vec(1.5, 1.5), {}, 0));
  EXPECT_THAT(map_->map_sprites(), IsEmpty());
  EXPECT_THAT(other->map_sprites(), ElementsAre(resident, sprite));
  EXPECT_TRUE(other->RemoveSpiritObj(*sprite));
  EXPECT_THAT(other->map_sprites(), ElementsAre(resident));
  Step();
  EXPECT_THAT(left, ElementsAre("2", "1"));
}

TEST_F(Objects, AFailingHandlerLosesNoOtherAnnouncement) {
  map_->on_add_sprite().Add([&](TzSpriteObj& sprite) {
    journal_.push_back(std::to_string(sprite.uid()));
    if (sprite.uid() == 1) base::Throw("handler failed");
  });
  Spawn(1, 1);
  Spawn(2, 2);
  // The failure ends this step. The next one goes on with sprite 2 and does not repeat sprite 1.
  EXPECT_THROW(Step(), base::Error);
  Step();
  EXPECT_THAT(journal_, ElementsAre("1", "2"));
}

// Halves every step, and refuses what is then still longer than 1.
struct Halver : IMapBarrier {
  explicit Halver(bool settles) : settles(settles) {}

  // True settles the step, so no later barrier is asked to adjust it. In the position checks below
  // true is a veto.
  bool CheckAdjustByBarrier(TzSpriteObj&, FixedVec2, FixedVec2& step) override {
    step = step / 2;
    return settles;
  }
  bool CheckAdjustByBarrier(TzSpriteObj&, FixedNum, FixedNum& step) override {
    step /= 2;
    return settles;
  }
  bool CheckPositionByBarrier(TzSpriteObj&, FixedVec2, FixedVec2 step) override {
    return step.x > 1;
  }
  bool CheckPositionByBarrier(TzSpriteObj&, FixedNum, FixedNum step) override { return step > 1; }

  bool settles;
};

TEST_F(Objects, BarriersAdjustUntilOneSettlesThenVeto) {
  map_ = CreateMap();
  map_->AddObjLogic(std::make_shared<Watcher>(journal_));
  map_->StartLogic();
  const auto first = std::make_shared<Halver>(false);
  map_->RegisterBarrier(first);
  EXPECT_FALSE(map_->RegisterBarrier(first));
  map_->RegisterBarrier(std::make_shared<Halver>(true));
  map_->RegisterBarrier(std::make_shared<Halver>(true));

  const auto sprite = Spawn(1, 1);
  // The step of 8 becomes 4 and then 2, where the second halver settles it, and 2 is vetoed. Had
  // the third been asked as well, the step would be 1 and would pass.
  EXPECT_FALSE(sprite->SetPosition({9, 1}, true));
  // The step of 2 shrinks to 0.5, so the sprite stops at 1.5, and the answer is still true.
  EXPECT_TRUE(sprite->SetPosition({3, 1}, true));
  EXPECT_TRUE(sprite->SetPosition(Vec(1.75, 1), true));  // within the cell: nobody is asked
  EXPECT_EQ(sprite->position(), Vec(1.75, 1));
  // Heights go the same way: 8 shrinks to 2 and is refused, 4 shrinks to 1 and is taken.
  sprite->set_height(8);
  sprite->set_height(4);
  EXPECT_EQ(sprite->height(), 1);
  EXPECT_THAT(journal_, ElementsAre("(1, 1)(1.5, 1)", "height 1"));
  EXPECT_FALSE(map_->ValidSpritePosition(*sprite, {}, {1, 1}));
}

TEST_F(Objects, AFilterListensUntilItIsGone) {
  struct Counter : BaseMapSpriteFilter {
    using BaseMapSpriteFilter::BaseMapSpriteFilter;
    void OnAddSprite(TzSpriteObj&) override { ++count; }
    int count = 0;
  };
  std::unique_ptr<Counter> filter;
  map_->on_add_sprite().Add([&](TzSpriteObj& sprite) {
    // Destroys the filter in the middle of an announcement that it listens to itself.
    if (sprite.uid() == 2) filter.reset();
  });
  filter = std::make_unique<Counter>(map_);
  Spawn(1, 1);
  Step();
  EXPECT_EQ(filter->count, 1);
  Spawn(2, 2);
  Step();
  EXPECT_EQ(map_->on_add_sprite().size(), 1u);
  EXPECT_TRUE(map_->on_remove_sprite().empty());
}

TEST(FrameDriver, CountsEvenWithoutHandlers) {
  NetDriver driver;
  driver.FrameDrive();
  int told = 0;
  driver.on_frame().Add([&](int32_t frame) { told = frame; });
  // The first drive counted as frame 1 although nobody listened, so the handler hears 2.
  driver.FrameDrive();
  EXPECT_EQ(told, 2);
}

TEST(CampGroup, RelatesTheSides) {
  using Camp = CampGroup;
  EXPECT_EQ(Camp::GetCampRelateGroup(Camp::Evil, Camp::RELATION_ENEMY), Camp::Justice);
  EXPECT_EQ(Camp::GetCampRelateGroup(Camp::Neutral, Camp::RELATION_ENEMY), Camp::None);
  // Neutral gets the two sides without itself, while Evil gets itself and Neutral but not Justice.
  EXPECT_THAT(Camp::GetCampGroups(Camp::Neutral), ElementsAre(Camp::Evil, Camp::Justice));
  EXPECT_THAT(Camp::GetCampGroups(Camp::Evil), ElementsAre(Camp::Evil, Camp::Neutral));
}

}  // namespace
}  // namespace tz
