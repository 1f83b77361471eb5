/*
 * Declares the entry point of each command. Each one takes the parsed arguments and the shared
 * context, writes its result to the context's output stream, and returns the exit status.
 */
#pragma once
#include "cli/Arguments.h"
#include "cli/CliContext.h"

namespace qorvane::cli {

// The bodies of the commands; CommandTable.cpp names them and holds their help.
int RunCal(const Arguments& arguments, CliContext& context);
int RunLunar(const Arguments& arguments, CliContext& context);
int RunTerms(const Arguments& arguments, CliContext& context);
// RunNumber and RunQq share one body and differ only in the table of texts they pass to the
// reading.
int RunNumber(const Arguments& arguments, CliContext& context);
int RunQq(const Arguments& arguments, CliContext& context);
int RunPhone(const Arguments& arguments, CliContext& context);
int RunNetName(const Arguments& arguments, CliContext& context);
int RunPinyin(const Arguments& arguments, CliContext& context);
int RunSign(const Arguments& arguments, CliContext& context);
int RunDream(const Arguments& arguments, CliContext& context);
int RunChart(const Arguments& arguments, CliContext& context);
int RunPair(const Arguments& arguments, CliContext& context);
int RunIcs(const Arguments& arguments, CliContext& context);

}  // namespace qorvane::cli
