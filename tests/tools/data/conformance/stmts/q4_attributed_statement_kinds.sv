// Attribute instances with values in front of every statement kind: assignments of each
// form, conditionals, cases, loops, blocks, forks, waits, event triggers, disables, calls,
// jumps, timing controls and assertions, so that each prints its group back in place.
module q4_ask_top;
  logic clk, a;
  int n;
  event ev;
  int arr [2];
  task automatic t(); endtask
  initial begin : top_blk
    (* k = 1 *) n = 0;
    (* k = 2 *) n <= 1;
    (* k = 3 *) n += 2;
    (* k = 4 *) ++n;
    (* k = 5 *) if (a) n = 1; else n = 2;
    (* k = 6 *) case (n) 0: n = 1; default: ; endcase
    (* k = 7 *) for (int i = 0; i < 2; i++) n++;
    (* k = 8 *) repeat (2) n--;
    (* k = 9 *) while (n > 3) n--;
    (* k = 10 *) do n++; while (n < 2);
    (* k = 11 *) forever begin break; end
    (* k = 12 *) begin : b1 n = 3; end
    (* k = 13 *) fork n = 4; join_none
    (* k = 14 *) wait (n > 0);
    (* k = 15 *) -> ev;
    (* k = 16 *) disable b2;
    (* k = 17 *) t();
    (* k = 18 *) $display("%0d", n);
    (* k = 19 *) #1 n = 5;
    (* k = 20 *) @(posedge clk) n = 6;
    (* k = 21 *) assert (n == 6);
    (* k = 22 *) assign a = 1'b0;
    (* k = 23 *) deassign a;
    (* k = 24 *) force a = 1'b1;
    (* k = 25 *) release a;
    (* k = 26 *) foreach (arr[i]) n += i;
    (* k = 27 *) void'($urandom);
    begin : b2 end
  end
endmodule
