// mode: v95
// disable of a named block from inside it, from a parallel branch, of an enclosing block, of a
// task from inside its body and from another process, and a forever left by disable.
module zy_proc_disable_forms;
  reg [7:0] count;
  reg clk;
  integer hits;
  event go;

  task spin;
    begin : spin_body
      forever begin
        #1 hits = hits + 1;
        if (hits == 5) disable spin;
      end
    end
  endtask

  initial begin
    count = 0; hits = 0; clk = 0;
    begin : outer
      begin : inner
        forever begin
          count = count + 1;
          if (count == 3) disable inner;
          if (count > 10) disable outer;
        end
      end
      count = count + 8'd100;
    end
    if (count !== 8'd103) $display("FAILED 1 %0d", count);
    spin;
    if (hits !== 5) $display("FAILED 2 %0d", hits);
    fork
      begin : waiter
        @go;
        $display("FAILED 3");
      end
      #2 disable waiter;
    join
    fork
      spin;
      #2 disable spin;
    join
    if (hits !== 7) $display("FAILED 4 %0d", hits);
    $display("PASSED");
  end
endmodule
