// Tests of the framework itself: checks that must fail, expected errors caught within their
// limit, a test that runs out of time, strings formed by the macros, and the registry.
`include "sut44_macros.svh"

`SUITE_BEGIN(framework)
  typedef struct packed { logic [3:0] tag; logic [11:0] payload; } word_t;
  event stuck;
  // Checks quote their arguments, so the strings they compare come as names, not literals.
  localparam string ABC = "abc", ABD = "abd", LEFT = "left", RIGHT = "right", SPACED = "a b";
  localparam string FIRST_TEST = "checks_count", MINUS_THREE = "'(-3) [8 bits]";

  function automatic int unsigned twice(int unsigned x);
    return 2 * x;
  endfunction

  `TEST_BEGIN(checks_count)
    stop_on_failure = 0;
    sut44_report::quiet = 1;
    `CHECK_EQ(twice(3), 6)
    `CHECK_EQ(twice(3), 7)
    `CHECK_STR_EQ(ABC, ABD)
    sut44_report::quiet = 0;
    void'(check(n_failures == 2, "two of three checks fail", $sformatf("%0d failed", n_failures), `__FILE__,
                `__LINE__));
    n_failures = 0;
    failures.delete();
  `TEST_END

  `TEST_BEGIN(failure_text_names_the_check)
    string quoted = `SUT44_STR(a b);
    stop_on_failure = 0;
    sut44_report::quiet = 1;
    `CHECK_STR_EQ(LEFT, RIGHT)
    sut44_report::quiet = 0;
    n_failures = 0;
    `CHECK_TRUE(failures.size() == 1)
    `CHECK_TRUE(failures[0].len() > 0)
    `CHECK_STR_EQ(quoted, SPACED)
  `TEST_END

  `TEST_BEGIN(expected_error_caught)
    `SUT44_NOTE("an error is coming");
    `SUT44_NOTE($sformatf("within %0t", 100ns), "plan");
    `EXPECT_ERROR_BEGIN(100ns)
      #10ns sut44_report::error("DUT", "bad parity");
    `EXPECT_ERROR_END
    `CHECK_EQ(sut44_report::expecting, 0)
  `TEST_END

  `TEST_BEGIN(expected_error_times_out)
    int unsigned failures_before = n_failures;
    sut44_report::quiet = 1;
    `EXPECT_ERROR_BEGIN(50ns)
      @stuck;
    `EXPECT_ERROR_END
    sut44_report::quiet = 0;
    `CHECK_EQ(n_failures, failures_before + 1)
    n_failures = failures_before;
  `TEST_END

  `TEST_BEGIN(types_and_widths)
    word_t w = '{tag: 4'h3, payload: 12'habc};
    byte signed b = -3;
    `CHECK_EQ($bits(w), 16)
    `CHECK_HEX_EQ(w[15:12], 4'h3)
    `CHECK_TYPE(w, word_t)
    `CHECK_STR_EQ(sut44_check::describe_int(b, $typename(b), $bits(b)), {$typename(b), MINUS_THREE})
    `CHECK_TRUE(sut44_check::close(0.1 + 0.2, 0.3))
  `TEST_END

  `TEST_BEGIN(runs_out_of_time)
    limit = 20ns;
    @stuck;
  `TEST_END

  // A fixture: what every test on it starts from.
  virtual class counter_fixture extends sut44_case;
    int unsigned counter;
    int q [$] = '{1, 2, 3};
    function new(string name, string suite);
      super.new(name, suite);
    endfunction
    virtual task setup();
      counter = 10;
    endtask
  endclass

  `TEST_F_BEGIN(counter_fixture, starts_at_ten)
    `CHECK_EQ(counter, 10)
    `CHECK_EQ_MSG(counter + 1, 11)
    `CHECK_EQ_MSG(twice(counter), 20, ": twice the fixture's start")
    `CHECK_EQ({2'b01, 2'b10}, 4'h6)
    `CHECK_EQ(q[$], 3)
    `CHECK_TRUE(counter inside {[5:15], 20})
    `CHECK_EQ(q.sum() with (item * 2), 12)
  `TEST_END

  `TEST_BEGIN(registry_holds_this_suite)
    sut44_case mine [$];
    sut44_registry::select(SUITE_NAME, mine);
    `CHECK_EQ(mine.size(), sut44_registry::by_suite[SUITE_NAME])
    `CHECK_NOT_NULL(mine[0])
    `CHECK_STR_EQ(mine[0].name(), FIRST_TEST)
  `TEST_END

  final runner.summary();
`SUITE_END
