// Jumps that have nowhere to go, return values against the function's type, and the
// default items of a case.
module ss_jumps_cases(input [1:0] a);
  int x;
  function void v1(); return 1; endfunction
  function int i1(); return; endfunction
  function int i2(); return 2; endfunction
  function void v2(); return; endfunction
  task t1(); return; endtask
  task t2(); return 1; endtask
  initial break;
  initial continue;
  initial return;
  initial for (int i = 0; i < 2; i++) begin if (i) break; else continue; end
  initial repeat (2) fork break; join
  initial fork begin for (int i = 0; i < 2; i++) break; end join
  initial randsequence(main) main : { break; }; endsequence
  always @(a)
    case (a)
      0: x = 1;
      default: x = 2;
      1: x = 3;
      default: x = 4;
      default: x = 5;
    endcase
  always @(a) case (a) 0: x = 1; default: x = 2; endcase
endmodule
