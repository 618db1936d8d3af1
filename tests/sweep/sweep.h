// The fault sweep. A job is done once without a fault, to learn its traffic. Then it is done again
// and again in a freshly started program: with silence from each of its bytes on, and with each of
// its frames refused. After every run:
//
//  1. The result is right, or the user was told. The pass signal comes only with a right result.
//  2. Nothing has changed but what the job may change, and a file is the old one or the right one.
//  3. The job has ended within its time-outs, and after the link test it works.
//
// The jobs are in the *_jobs.cpp files; each makes a test of every job for each of its subjects.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/sweep/bench.h"

namespace korvane::test::sweep {

struct MayChange {
  Extent bytes;               // of the buffer
  bool mapped_bytes = false;  // of the buffer, with the type's annex
  bool annex = false;
  bool cells = false;  // of the chip, in the mapped range
  bool locks = false;  // the chip's security, lock bits, protection and encryption
  bool table = false;  // the programmer's encryption table
  bool file = false;   // as a whole, to the right one
};

enum class Kind {
  kPlain,
  // Its result is a program that is ready for work. So a file is burnt after it where the user was
  // told nothing, and again after the link test.
  kSetUp,
  // The chip is a bad one: the user must be told, fault or no fault.
  kOnABadChip,
};

struct Job {
  std::string name;
  std::vector<const Subject*> subjects;
  Kind kind = Kind::kPlain;
  // Runs without a fault before the job, and again before the job is repeated. It then finds the
  // windows as the first go has left them.
  std::function<void(Bench&)> prepare = [](Bench&) {};
  std::function<void(Bench&)> act;
  std::function<bool(Bench&)> right = [](Bench&) { return true; };
  // It renews the main window's checksum, which may then be the true one or "----".
  bool sums = false;
  MayChange may_change;
};

inline Job Summing(Job job) {
  job.sums = true;
  return job;
}

struct Case {
  Job job;
  const Subject* subject;
};

class Sweep : public testing::TestWithParam<Case> {};

std::vector<Case> CasesOf(const std::vector<Job>& jobs);
std::string NameOf(const testing::TestParamInfo<Case>& info);
void PrintTo(const Case& c, std::ostream* out);

}  // namespace korvane::test::sweep
