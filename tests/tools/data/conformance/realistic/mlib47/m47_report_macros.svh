// Report macros: every report carries the file and line of the use. The severity checks come
// before the text is built, so a disabled message costs no formatting.
`ifndef M47_REPORT_MACROS_SVH
`define M47_REPORT_MACROS_SVH

// The source position of the macro use, as two arguments.
`define m47_where `__FILE__, `__LINE__

`define m47_emit(SEV, ID, MSG) \
  m47_report_server::get().emit(SEV, ID, MSG, `m47_where)

`define m47_report(SEV, ID, MSG) \
  begin \
    if (m47_report_server::get().enabled(SEV, ID)) \
      `m47_emit(SEV, ID, MSG); \
  end

`define m47_info(ID, MSG) `m47_report(M47_INFO, ID, MSG)
`define m47_warn(ID, MSG) `m47_report(M47_WARN, ID, MSG)
`define m47_error(ID, MSG) `m47_report(M47_ERROR, ID, MSG)
`define m47_fatal(ID, MSG) `m47_report(M47_FATAL, ID, MSG)

// An informational trace under a tag: the fifth level down reaches the file and line.
`define m47_trace(TAG, MSG) `m47_info({"trace.", TAG}, MSG)

// A check whose failure report quotes the condition as written (macros in it expanded).
`define m47_check(COND, ID = "CHECK", WHAT = "condition") \
  if (!(COND)) `m47_error(ID, {WHAT, " failed: ", `"COND`"})

// A text that quotes its argument: `m47_quoted(addr) is the string "\"addr\" is out of range".
`define m47_quoted(X) `"`\`"X`\`" is out of range`"

// The address of a topic's page in the library's documentation (the slashes are the string's).
`define m47_doc_link(TOPIC) `"https://docs.example/mlib47/TOPIC.html#/* section */`" // a link

// A formatted text, for use as the message of the macros above.
`define m47_fmt(F, V) $sformatf(F, V)
`define m47_fmt2(F, V1, V2) $sformatf(F, V1, V2)

`endif
