#pragma once
// The in-memory timeline of one period: people, events and the four name
// lists they point into. Filled only by the reader (timeline_reader.h).

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace kvt {

enum DateKind : std::int16_t { Known = 0, Approx = 1, Reign = 2 };

struct Person {
    std::string name;
    std::int16_t date1 = 0;
    std::int16_t date2 = 0;
    std::int16_t dateKind1 = 0;
    std::int16_t dateKind2 = 0;
    std::string desc;
    std::string note1;
    std::string note2;
    std::int16_t faction = 0;
    std::int16_t occupation = 0;
    std::string imageName;
    std::int16_t imageSize1 = 0;
    std::int16_t imageSize2 = 0;
    std::string url;
    std::string spareText1;
    std::int16_t priority = 0;
    std::int16_t active = 0;
    std::int16_t spare1 = 0;
    std::int16_t spare2 = 0;
    std::int16_t spare3 = 0;
    std::string spareText2;
    std::string spareText3;

    // The same as assigning Person{}, but the texts keep their memory, so a
    // reload of the same period allocates little. A new field goes here too.
    void clear() {
        name.clear();
        date1 = date2 = dateKind1 = dateKind2 = 0;
        desc.clear();
        note1.clear();
        note2.clear();
        faction = occupation = 0;
        imageName.clear();
        imageSize1 = imageSize2 = 0;
        url.clear();
        spareText1.clear();
        priority = active = spare1 = spare2 = spare3 = 0;
        spareText2.clear();
        spareText3.clear();
    }

    bool operator==(const Person&) const = default;
};

struct Event {
    std::string name;
    std::int16_t date1 = 0;
    std::int16_t date2 = 0;
    std::int16_t dateKind1 = 0;
    std::int16_t dateKind2 = 0;
    std::string desc;
    std::string note1;
    std::string note2;
    std::int16_t group = 0;
    std::int16_t nation1 = 0;
    std::int16_t nation2 = 0;
    std::string imageName;
    std::int16_t imageSize1 = 0;
    std::int16_t imageSize2 = 0;
    std::string url;
    std::string spareText1;
    std::int16_t priority = 0;
    std::int16_t spare1 = 0;
    std::int16_t spare2 = 0;
    std::int16_t spare3 = 0;
    std::string spareText2;
    std::string spareText3;
    std::int16_t active = 0;

    // The same as assigning Event{}, but the texts keep their memory, so a
    // reload of the same period allocates little. A new field goes here too.
    void clear() {
        name.clear();
        date1 = date2 = dateKind1 = dateKind2 = 0;
        desc.clear();
        note1.clear();
        note2.clear();
        group = nation1 = nation2 = 0;
        imageName.clear();
        imageSize1 = imageSize2 = 0;
        url.clear();
        spareText1.clear();
        priority = spare1 = spare2 = spare3 = 0;
        spareText2.clear();
        spareText3.clear();
        active = 0;
    }

    bool operator==(const Event&) const = default;
};

struct NameEntry {
    std::string name;
    // 24-bit RGB, red in the low byte.
    std::int32_t colour = 0;

    bool operator==(const NameEntry&) const = default;
};

// Entries 1..count(); entry 0 always exists and has an empty name.
class NameList {
public:
    NameList() : m_entries(1) {}
    std::int16_t count() const { return static_cast<std::int16_t>(m_entries.size() - 1); }
    // Resizes to entries 0..n, keeping the entries that were there.
    void resize(int n) { m_entries.resize(static_cast<std::size_t>(n < 0 ? 0 : n) + 1); }
    NameEntry& operator[](int k) { return m_entries[static_cast<std::size_t>(k)]; }
    const NameEntry& operator[](int k) const { return m_entries[static_cast<std::size_t>(k)]; }
    // The entry's name, or an empty name for a number outside 0..count().
    const std::string& nameOf(int k) const;

    bool operator==(const NameList&) const = default;

private:
    std::vector<NameEntry> m_entries;
};

// Counts the changes of a timeline's records and lists, so that texts composed
// from them can be kept between calls (the question engine keeps its items'
// texts this way). The reader and every in-memory edit, such as the editor's
// renames, call Timeline::touch(); assigning a whole timeline moves the count
// on by itself, so a new timeline never passes for the old one.
class TimelineRevision {
public:
    TimelineRevision() = default;
    TimelineRevision(const TimelineRevision&) = default;
    TimelineRevision& operator=(const TimelineRevision& other) {
        m_value = std::max(m_value, other.m_value) + 1;
        return *this;
    }
    void bump() { ++m_value; }
    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 0;
};

struct Timeline {
    static constexpr std::int16_t kEarliestStart = 9999;
    static constexpr std::int16_t kLatestStart = -25000;

    // Records 0..npeople-1 (and 0..nevents-1), then two spare records.
    std::vector<Person> people;
    std::vector<Event> events;
    NameList factions;
    NameList occupations;
    NameList groups;
    NameList nations;
    // As the file gave them; a fractional count line is kept for the statistics.
    std::int16_t npeople = 0;
    std::int16_t nevents = 0;
    double npeopleRead = 0;
    double neventsRead = 0;
    std::int16_t earliestDate = kEarliestStart;
    std::int16_t latestDate = kLatestStart;
    std::string dataFileName;
    std::int16_t currentPerson = 0;
    std::int16_t currentEvent = 0;
    TimelineRevision revision;

    // Call after changing any record or list in place.
    void touch() { revision.bump(); }
};

}  // namespace kvt
