/*
 * Ends what Refs watch: a dying object clears the shared flag, and the last holder frees the cell.
 */
#include "engine/core/object.h"

#include <cstdio>
#include <cstdlib>

Lifeline::~Lifeline() {
  if (cell_ && --cell_->holders == 0) delete cell_;
}

Object::Object() { life_.cell_ = new Lifeline::Cell; }

Object::~Object() { Expire(); }

void AbortOnNullRef() {
  std::fputs("A null Ref was dereferenced.\n", stderr);
  std::abort();
}
