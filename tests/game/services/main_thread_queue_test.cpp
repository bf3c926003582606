/*
 * Pins down when posted calls run: Pump takes the current time as an absolute value and runs the
 * calls that are due, ordered by due time. The tests move that clock by hand, so nothing waits.
 */
#include "game/services/main_thread_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace washday::services {
namespace {

TEST(MainThreadQueue, CallsRunAtTheFirstPumpPastTheirDelayEarliestFirst) {
  MainThreadQueue queue;
  std::vector<std::string> ran;
  queue.Post(0.5, [&] { ran.push_back("late"); });
  queue.Post(0.2, [&] { ran.push_back("early"); });
  // Due at the same moment as the call before it, so the order of posting decides.
  queue.Post(0.2, [&] { ran.push_back("early, posted second"); });
  EXPECT_TRUE(ran.empty());  // never inside Post
  queue.Pump(0.19);
  EXPECT_TRUE(ran.empty());
  queue.Pump(0.6);
  EXPECT_EQ(ran, (std::vector<std::string>{"early", "early, posted second", "late"}));
  EXPECT_EQ(queue.pending(), 0u);
}

TEST(MainThreadQueue, ACallPostedWhileRunningWaitsForTheNextPumpAndCountsFromIt) {
  MainThreadQueue queue;
  std::vector<double> ranAt;
  queue.Post(0.0, [&] {
    ranAt.push_back(queue.now());
    queue.Post(0.0, [&] { ranAt.push_back(queue.now()); });
    queue.Post(1.0, [&] { ranAt.push_back(queue.now()); });
  });
  // The outer call posts two more, due at 2.0 and 3.0. Even the one without a delay has to wait,
  // or a call that posts itself again would keep Pump from returning.
  queue.Pump(2.0);
  EXPECT_EQ(ranAt, (std::vector<double>{2.0}));
  queue.Pump(2.5);
  EXPECT_EQ(ranAt, (std::vector<double>{2.0, 2.5}));
  queue.Pump(2.9);
  EXPECT_EQ(ranAt.size(), 2u);  // the one-second call was posted at 2.0
  queue.Pump(3.0);
  EXPECT_EQ(ranAt, (std::vector<double>{2.0, 2.5, 3.0}));
}

}  // namespace
}  // namespace washday::services
