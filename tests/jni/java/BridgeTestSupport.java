import java.io.File;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;

// Java-side helpers of the bridge test.
public class BridgeTestSupport {
    // Loads `name` from `dir` in a loader of its own, so two classes of one name can coexist.
    public static Class<?> loadIsolated(String dir, String name) throws Exception {
        URLClassLoader loader = new URLClassLoader(new URL[] {new File(dir).toURI().toURL()}, null);
        return Class.forName(name, true, loader);
    }

    // Calls the four native methods of `host` from a new Java thread, as the host's own
    // threads do; returns "" or the failure's text.
    public static String callNativesFromThread(Class<?> host) throws Exception {
        final String[] failure = {""};
        Thread thread = new Thread(() -> {
            try {
                for (String name : new String[] {"setUserAvatar", "addCashBagPoint", "btnEnable",
                                                 "loadRewardedVideoAds"}) {
                    Method method = host.getDeclaredMethod(name);
                    method.invoke(null);
                }
            } catch (Throwable t) {
                failure[0] = t.toString();
            }
        });
        thread.start();
        thread.join();
        return failure[0];
    }
}
