// Pattern matching in if and case with wildcard patterns, nested tagged members, constant patterns and &&& guards.
module ze_match_nested;
  typedef union tagged {
    struct { bit [7:0] addr; bit [7:0] data; } Write;
    bit [7:0] Read;
    union tagged { void Halt; int Wait; } Ctl;
  } cmd_t;
  cmd_t c;
  int r;
  initial begin
    c = tagged Ctl tagged Wait 3;
    if (c matches tagged Write '{.a, .*}) r = a;
    else if (c matches tagged Ctl tagged Wait .n &&& n > 1 &&& n < 10) r = n;
    case (c) matches
      tagged Write '{8'h00, .d}: r = d;
      tagged Write '{addr: .a, data: 8'hff}: r = a;
      tagged Read .* &&& r > 0: r = 0;
      tagged Ctl tagged Halt: r = -1;
      tagged Ctl .*: r = -2;
    endcase
    unique case (c) matches
      tagged Read 8'd7: r = 7;
      default: ;
    endcase
  end
endmodule
