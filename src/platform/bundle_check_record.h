#pragma once

// The bundle files that passed the check of resource_bundle_check.h, remembered between runs in a small
// text file of the program's cache folder, so that a start does not read and check the same unchanged
// files again. A line holds a file's stamp (platform/file_stamp.h), a tab and its canonical path; a file
// whose stamp is not the recorded one (replaced, rewritten, its status changed) is checked again. The
// record is a cache: a missing, damaged or foreign record costs one check and is written anew.

#include "platform/resource_bundle.h"

#include <QString>

#include <string>

inline constexpr int kBundleCheckRecordLines = 32;

// Whether the record lists the file with exactly this stamp.
bool fnBundleCheckRecorded(const QString& record, const QString& file, const std::string& stamp);

// Lists the file with its stamp first, in place of an older line of the same file, and keeps the newest
// kBundleCheckRecordLines lines. The record is written whole to a temporary file that replaces the old
// one, so a failed write leaves the old record. Nothing is written for an empty record name or stamp, or
// for a file name with a line break or a tab.
void fnRecordBundleCheck(const QString& record, const QString& file, const std::string& stamp);

// Opens the bundle file as fnOpenResourceBundle does (platform/resource_bundle.h), except that the check
// of a file that passed it at an earlier open and is unchanged since is taken from the record, and a file
// that passes the check now is recorded.
TModuleHandle fnOpenRecordedResourceBundle(const QString& filePath, const QString& record);
