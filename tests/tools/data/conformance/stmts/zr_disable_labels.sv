// Labels of statements and blocks referenced by disable: a named block disabled from inside
// and from a sibling fork branch, a labelled loop statement, a task disabled by name, a
// block reached through a hierarchical path, and end labels matching begin labels.
module zr_dl_top;
  int n;
  task automatic spin;
    forever #1 n++;
  endtask
  initial begin : outer
    fork
      begin : worker
        repeat (10) begin : body
          #1 if (n > 3) disable body;
          n++;
        end : body
      end : worker
      begin
        #5 disable worker;
      end
    join
    scan: for (int i = 0; i < 4; i++) begin
      if (i == 2) disable scan;
    end
    fork spin(); join_none
    #3 disable spin;
    disable zr_dl_top.outer.late;
    begin : late
      n = 0;
    end
  end : outer
endmodule
