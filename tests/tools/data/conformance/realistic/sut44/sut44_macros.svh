// The sut44 unit-test macros: a suite is a module, each test a class registered when its
// static members are initialised; checks report their text, file and line.
`ifndef SUT44_MACROS_SVH
`define SUT44_MACROS_SVH

`define SUT44_STR(X) `"X`"
`define SUT44_NOTE(TEXT, LEVEL = "note") sut44_pkg::sut44_report::info($sformatf("[%s] %s", LEVEL, TEXT))

`define SUITE_BEGIN(NAME) \
  module NAME``_suite; \
    import sut44_pkg::*; \
    localparam string SUITE_NAME = `"NAME`"; \
    sut44_runner runner = sut44_runner::get();

`define SUITE_END \
    initial begin \
      runner.run_suite(SUITE_NAME); \
      if (runner.failed(SUITE_NAME)) $display("suite %s: FAILED", SUITE_NAME); \
    end \
  endmodule

`define TEST_BEGIN(NAME) \
  class NAME``_case extends sut44_pkg::sut44_case; \
    local static bit m_registered = sut44_pkg::sut44_registry::add(NAME``_case::make()); \
    static function sut44_pkg::sut44_case make(); \
      NAME``_case c = new(); \
      return c; \
    endfunction \
    function new(); \
      super.new(`"NAME`", SUITE_NAME); \
    endfunction \
    virtual task body();

`define TEST_END \
    endtask \
  endclass

// A test on a fixture: the fixture class is the base, the test's name joins both.
`define TEST_F_BEGIN(FIXTURE, NAME) \
  class FIXTURE``__``NAME``_case extends FIXTURE; \
    local static bit m_registered = sut44_pkg::sut44_registry::add(FIXTURE``__``NAME``_case::make()); \
    static function sut44_pkg::sut44_case make(); \
      FIXTURE``__``NAME``_case c = new(); \
      return c; \
    endfunction \
    function new(); \
      super.new(`"FIXTURE.NAME`", SUITE_NAME); \
    endfunction \
    virtual task body();

// Checks: each one stops the test that fails it unless the test keeps going.
`define CHECK_TRUE(EXPR) \
  if (!check((EXPR) ? 1 : 0, `"EXPR`", "", `__FILE__, `__LINE__)) begin if (stop_on_failure) return; end

`define CHECK_FALSE(EXPR) \
  if (!check((EXPR) ? 0 : 1, `"!(EXPR)`", "", `__FILE__, `__LINE__)) begin if (stop_on_failure) return; end

`define CHECK_EQ(A, B) \
  if (!check((A) == (B), `"A == B`", $sformatf("%0d != %0d", A, B), `__FILE__, `__LINE__)) begin \
    if (stop_on_failure) return; \
  end

`define CHECK_NE(A, B) \
  if (!check((A) != (B), `"A != B`", $sformatf("both %0d", A), `__FILE__, `__LINE__)) begin \
    if (stop_on_failure) return; \
  end

`define CHECK_HEX_EQ(A, B) \
  if (!check((A) === (B), `"A === B`", $sformatf("'h%0h !== 'h%0h (%0d bits)", A, B, $bits(A)), `__FILE__, \
             `__LINE__)) begin if (stop_on_failure) return; end

`define CHECK_STR_EQ(A, B) \
  if (!check(sut44_pkg::sut44_check::str_eq(A, B), `"A equals B`", \
             $sformatf(`"`\`"%s`\`" vs `\`"%s`\`"`", A, B), `__FILE__, `__LINE__)) begin if (stop_on_failure) return; end

`define CHECK_TYPE(A, T) \
  if (!check($typename(A) == $typename(T), `"A is a T`", {$typename(A), " is not ", $typename(T)}, `__FILE__, \
             `__LINE__)) begin if (stop_on_failure) return; end

// A check with a message of the caller's, empty unless given.
`define CHECK_EQ_MSG(A, B, MSG = "") \
  if (!check((A) == (B), `"A == B`", $sformatf("%0d != %0d%s", A, B, MSG), `__FILE__, `__LINE__)) begin \
    if (stop_on_failure) return; /* the rest of the test depends on it */ \
  end

`define CHECK_NULL(H) `CHECK_TRUE((H) == null)
`define CHECK_NOT_NULL(H) `CHECK_TRUE((H) != null)

// Expected errors: the statements between must report at least one error through the
// framework, within TIMEOUT time units, or the test fails.
`define EXPECT_ERROR_BEGIN(TIMEOUT) \
  begin : expect_error \
    int unsigned errors_before = sut44_pkg::sut44_report::errors; \
    bit timed_out; \
    time limit = TIMEOUT; \
    sut44_pkg::sut44_report::expecting++; \
    fork \
      begin

`define EXPECT_ERROR_END \
      end \
      begin \
        #(limit); \
        timed_out = 1; \
      end \
    join_any \
    disable fork; \
    sut44_pkg::sut44_report::expecting--; \
    void'(check(sut44_pkg::sut44_report::errors > errors_before, "an expected error", \
                timed_out ? "timed out" : "none was reported", `__FILE__, `__LINE__)); \
  end

// Mocks count their calls by method name and answer what a test arranged.
`define MOCK_CALL(METHOD) \
  calls[`"METHOD`"]++; \
  if (trace) $display("mock %s: %s call %0d", name, `"METHOD`", calls[`"METHOD`"]);

`define MOCK_RETURN(METHOD, DEFAULT) \
  return returns.exists(`"METHOD`") && returns[`"METHOD`"].size() > 0 ? returns[`"METHOD`"].pop_front() : DEFAULT;

`endif
