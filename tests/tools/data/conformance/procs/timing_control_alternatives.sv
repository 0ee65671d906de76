// Rarer alternatives of the timing-control grammar: delays by a min:typ:max expression, a
// package-scoped constant, a real number and a time literal, a sequence event without
// parentheses, events reached through a class handle and hierarchically in wait_order, and
// disable of a block through its hierarchical name.
package pc_dly_pkg;
  localparam time DLY = 3ns;
endpackage
module pc_timing_alts (input logic clk, a, b);
  sequence s_ab; @(posedge clk) a ##1 b; endsequence
  class notifier; event done; endclass
  notifier n = new;
  event local_e;
  int count;
  initial begin
    #(1:2:3);
    #pc_dly_pkg::DLY;
    #2.5;
    #10ps;
    @s_ab;
    -> n.done;
    -> pc_timing_alts.local_e;
  end
  initial begin
    wait_order (n.done, pc_timing_alts.local_e) count++;
    fork
      begin : blk
        begin : inner
          #100 count++;
        end
      end
      #5 disable pc_timing_alts.blk_holder.inner2;
    join_none
  end
  initial begin : blk_holder
    begin : inner2
      #50 count++;
    end
  end
endmodule
