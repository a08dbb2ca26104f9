#pragma once

namespace tessaroune {

/// Schedules what calls an absent player back: a reminder after one, two and three days, one for each
/// contact whose next message is on its way, and one for each contact still to arrive.
void scheduleReminders();

}  // namespace tessaroune
