// mode: v95
// Null statements wherever the grammar takes one: a task whose body is only a semicolon, if and
// else branches, case items and default, after delay, event and wait controls, and empty named
// and unnamed sequential and parallel blocks.
module zy_stmt_null_forms;
  reg a;
  reg [1:0] s;
  event e;
  task nothing;
    ;
  endtask
  task nothing_named;
    begin : empty_body
    end
  endtask
  initial begin
    a = 1; s = 2'd1;
    nothing;
    nothing_named;
    if (a) ; else ;
    if (!a) ;
    case (s)
      2'd0: ;
      2'd1, 2'd2: ;
      default: ;
    endcase
    #1 ;
    fork
      @(e) ;
      #1 -> e;
    join
    wait (a) ;
    begin end
    begin : named_empty end
    fork join
    fork : named_fork join
    repeat (2) begin end
    $display("PASSED");
  end
endmodule
