library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.chk_pkg.all;

entity burst_ctrl is
    generic (
        DEPTH    : positive := 16;
        MODE     : mode_t := MODE_BURST;
        MAX_BEAT : natural := 8
    );
    port (
        clk, rst  : in  std_logic;
        start     : in  std_logic;
        beats     : in  unsigned(7 downto 0);
        busy      : out std_logic;
        done      : out std_logic
    );
begin
    -- Checks of the entity itself: a passive statement part.
    assert valid_depth(DEPTH)
        report "burst_ctrl: DEPTH " & integer'image(DEPTH) & " is odd" severity failure;
    chk_start : assert not (rst = '1' and start = '1')
        report "burst_ctrl: start during reset" severity warning;
end entity;

architecture rtl of burst_ctrl is
    type state_t is (S_IDLE, S_RUN, S_DONE);
    signal state : state_t := S_IDLE;
    signal cnt   : unsigned(7 downto 0) := (others => '0');
begin
    assert MODE /= MODE_IDLE
        report "burst_ctrl: mode " & mode_name(MODE) & " does nothing" severity error;

    process (clk)
    begin
        if rising_edge(clk) then
            if rst = '1' then
                state <= S_IDLE;
                cnt <= (others => '0');
            else
                case state is
                    when S_IDLE =>
                        if start = '1' then
                            assert to_integer(beats) <= MAX_BEAT
                                report "burst_ctrl: " & integer'image(to_integer(beats)) & " beats, at most " &
                                       integer'image(MAX_BEAT) & " in " & state_t'image(state)
                                severity error;
                            cnt <= beats;
                            state <= S_RUN;
                        end if;
                    when S_RUN =>
                        if cnt = 0 or MODE = MODE_STREAM then
                            state <= S_DONE;
                        else
                            cnt <= cnt - 1;
                        end if;
                    when S_DONE =>
                        report "burst_ctrl: burst done in mode " & mode_t'image(MODE) severity note;
                        state <= S_IDLE;
                end case;
            end if;
        end if;
    end process;

    busy <= '1' when state = S_RUN else '0';
    done <= '1' when state = S_DONE else '0';
end architecture;
