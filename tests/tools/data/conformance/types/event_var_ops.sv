// Event variables: declared alone, in arrays, assigned from one another and null, compared,
// triggered blocking and non-blocking, waited on with @ and wait(.triggered), and passed to
// tasks.
module ty_event_ops;
  event a, b = a;
  event arr [2];
  event none = null;
  int n;
  task automatic wait_on(event e);
    @e n++;
  endtask
  initial begin
    fork
      wait_on(a);
      @(arr[1]) n++;
      wait (b.triggered) n++;
    join_none
    #1 -> a;
    ->> #2 arr[1];
    ->> @(a) arr[0];
    if (a == b && none == null && arr[0] != arr[1]) n++;
    b = arr[0];
    none = null;
    @(a or arr[0]) n--;
  end
endmodule
