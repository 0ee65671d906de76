// Statement labels on every statement kind, named blocks with matching end labels, labels on
// fork blocks, and disable of labelled blocks and statements.
module st_labels_all (input logic clk);
  int n;
  initial begin : outer
    l_assign: n = 0;
    l_if: if (n == 0) n = 1;
    l_case: case (n) 1: n = 2; default: ; endcase
    l_for: for (int i = 0; i < 3; i++) n += i;
    l_while: while (n > 10) n--;
    l_rep: repeat (2) n++;
    l_blk: begin
      n++;
      disable l_blk;
    end
    begin : named_only
      n++;
    end : named_only
    fork : forked
      n++;
      begin : inner n--; end : inner
    join : forked
    l_fork: fork n++; join_none
    l_wait: wait (n > 0);
    l_event: @(posedge clk) n = 0;
    disable outer;
  end : outer
endmodule
