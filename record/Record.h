// The record file "Images\Rec.txt": the best score, kept between runs.
//
// Each operation throws Failure with the message the player reads when it cannot do its work.
#pragma once

namespace pellora {

// Opens the record file and reads its first line: the record text becomes "Record: " and the line
// exactly as read (through View()), then BestScore its integer value.
void ReadRecord();

// Writes Score as the new record.
void SaveRecord();

// Closes the record file at shutdown.
void CloseRecordFile();

} // namespace pellora
