#pragma once

// Makes a class a record: names, once and in file order, the fields that are saved and loaded.
//
//   struct ChallengeData {
//     bool m_bIsFirstOpen = false;
//     std::map<DateTime, ChallengeDayInfo> m_pAllChallengeDayInfos;
//
//     RECORD_FIELDS(m_bIsFirstOpen, m_pAllChallengeDayInfos)
//     bool Repair();  // optional
//   };
//
// A field is a bool, number, enum, std::string, DateTime or record, or a vector, map, optional, unique_ptr or
// shared_ptr of such. A derived record lists the fields of its base too.
//
// Loading drops the smallest thing that is bad: a field of the wrong kind keeps its default, and a list or
// map loses the one entry. Then `Repair` mends whatever the game could not run on, or returns false to have
// this record dropped in the same way. Numbers and enums arrive with any value that their type can hold.
#define RECORD_FIELDS(...)                \
  template <class Visitor>                \
  void VisitFields(Visitor visit) {       \
    visit(#__VA_ARGS__, __VA_ARGS__);     \
  }                                       \
  template <class Visitor>                \
  void VisitFields(Visitor visit) const { \
    visit(#__VA_ARGS__, __VA_ARGS__);     \
  }
