// The error reporting of a checker, included into each checker module: counts the failures and
// reports each by the checker's severity level.
  int unsigned chk_error_count = 0;
  int unsigned chk_cover_count = 0;

  task automatic chk_report(input string detail);
    chk_error_count++;
    case (severity_level)
      `CHK_FATAL: begin
        $display("CHK44 FATAL [%0t] %m: %s : %s", $time, msg, detail);
        $fatal(1, "%s", msg);
      end
      `CHK_ERROR:   $error("CHK44 [%0t] %m: %s : %s", $time, msg, detail);
      `CHK_WARNING: $warning("CHK44 [%0t] %m: %s : %s", $time, msg, detail);
      `CHK_INFO:    $info("CHK44 [%0t] %m: %s : %s", $time, msg, detail);
      default: begin
        $display("CHK44 [%0t] %m: unknown severity %0d: %s", $time, severity_level, detail);
      end
    endcase
  endtask

  task automatic chk_cover(input string what);
    chk_cover_count++;
    if (coverage_level & `CHK_COVER_CORNER)
      $display("CHK44 COVER [%0t] %m: %s", $time, what);
  endtask
