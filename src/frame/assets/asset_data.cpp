/*
 * Counted records free their asset with the last reference; the asynchronous record does so at
 * once.
 */
#include "frame/assets/asset_data.h"

bool ResourceData::Release() {
  if (--ReferenceCount > 0) return false;
  obj.reset();
  return true;
}

bool AddressableData::Release() {
  if (--ReferenceCount > 0) return false;
  handle.Release();
  return true;
}

bool AddressableAnsycData::Release() {
  handle.Release();
  return true;
}
