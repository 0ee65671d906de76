// expect given a property instance with arguments, property and sequence local variables
// declared with initial values, and a pass action counting through a task.
module sv_eli_top (input logic clk, req, ack, input logic [7:0] data);
  int seen;
  property p_ack_within(int n);
    @(posedge clk) req |-> ##[1:n] ack;
  endproperty
  property p_data_kept;
    logic [7:0] held = 8'h00;
    @(posedge clk) (req, held = data) |=> data == held;
  endproperty
  sequence s_count_acks;
    int k = 0;
    @(posedge clk) (ack, k++) [*2] ##1 k == 2;
  endsequence
  task automatic bump();
    seen++;
  endtask
  a_kept : assert property (p_data_kept) bump();
  c_acks : cover property (s_count_acks);
  initial begin
    expect (p_ack_within(4)) bump(); else $error("no ack");
    expect (p_ack_within(.n(2)));
  end
endmodule
