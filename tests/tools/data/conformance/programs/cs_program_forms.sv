// Valid forms, one group of lines each, analysed by every edition from 2017 on.

program c24_program_p(input clk, output logic o); initial begin o = 0; @(posedge clk) o = 1; end final $display("end"); endprogram
module c24_program_m; logic c, o; c24_program_p u(.clk(c), .o(o)); endmodule

program; function void f(); endfunction task t(); endtask endprogram
